#pragma once

#include <wx/string.h>

// The chip and product that the launcher writes on a generator's command line:
// "/Chip:" name up to the next blank, then "/Product:" text up to the end of the line.
struct CommandLineOrder {
    bool hasChip = false;
    wxString chip;
    bool hasProduct = false;
    wxString product;
};

CommandLineOrder ParseCommandLine(const wxString& commandLine);
