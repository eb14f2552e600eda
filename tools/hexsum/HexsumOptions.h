#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

// hexsum (--c51 | --m0) --chip NAME [--boot] [--options] FILE
struct HexsumOptions {
    bool c51 = false;
    bool boot = false;
    bool options = false;
    wxString chip;
    wxString file;
};

// The options, or none (with the reason in error) when the arguments do not fit the usage.
std::optional<HexsumOptions> ParseHexsumArguments(const std::vector<wxString>& arguments, wxString& error);

extern const char* const kHexsumUsage;
