#pragma once

#include <wx/icon.h>

// The suite's application icon, carried inside the program file: the "APICON" resource on
// Windows, an embedded image elsewhere.
wxIcon ApplicationIcon();
