#pragma once

#include <wx/string.h>

#include <vector>

// One chip series of the catalogue: its name, the product number that selects its generator
// program, and its chips in catalogue order.
struct SeriesRecord {
    wxString name;
    long product = 0;
    std::vector<wxString> chips;
};
