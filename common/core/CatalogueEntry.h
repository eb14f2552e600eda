#pragma once

#include <wx/string.h>

#include <vector>

// A "ChipList/Chip%d" value: chip name, section and ROM size, separated by commas and/or blanks.

// The entry's fields (at most three); runs of separators count as one, leading and trailing
// separators are ignored.
std::vector<wxString> SplitCatalogueEntry(const wxString& entry);

// What the Chip Name list shows for the entry: its text before the first comma, unchanged.
wxString CatalogueListText(const wxString& entry);

// A "SecurityLevel" value split at commas and blanks into the code security levels.
std::vector<wxString> SplitSecurityLevels(const wxString& levels);
