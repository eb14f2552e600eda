#pragma once

#include "HexsumOptions.h"

#include <wx/string.h>

#include <vector>

// Runs a generator's form model in the current folder through the user actions that load FILE
// and returns the "key=value" lines of what the window then holds. False, with a message, when
// the chip is not in the catalogue or FILE is not a file the picker would take.
bool ReportFirmware(const HexsumOptions& options, std::vector<wxString>& lines, wxString& error);
