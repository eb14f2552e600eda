#pragma once

#include "ChipRecord.h"

#include <wx/string.h>

// The code option text of the 8-bit generator: the five image bytes before the end of the ROM
// (for the QX8B3109, before the end of its security range) as ten upper-case hex digits.
wxString FormatCodeOptionBytes(const ChipRecord& record);
