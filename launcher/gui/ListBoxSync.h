#pragma once

#include "ListState.h"

class wxListBox;

// Copying between a sorted list box and the launcher model's list. Each item carries its model
// index as client data, because the list box decides where an item goes.

// Replaces the items when they differ and selects the model's selection, raising no events.
void ShowList(wxListBox* control, const ListState& state);
// The model index of the item the user selected, -1 for none.
void ReadList(const wxListBox* control, ListState& state);
