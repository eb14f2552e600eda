#pragma once

#include <wx/string.h>

#include <vector>

// A list box as the launcher's model sees it: the items in sorted list box order (alphabetical,
// ignoring case), and the selected item's index in items, -1 for none. The view keeps each index as
// its item's client data, so a selection never depends on where the toolkit placed the item.
struct ListState {
    std::vector<wxString> items;
    int selection = -1;
};
