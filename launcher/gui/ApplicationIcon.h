#pragma once

#include <wx/icon.h>
#include <wx/string.h>

// The suite's application icon: the program's icon resource on Windows, elsewhere the icon file
// installed beside the program. An invalid icon when there is none.
wxIcon LoadApplicationIcon(const wxString& programFolder);
