/*
 * Keeps a sorted list box in step with a ListState by attaching each item's model index as client
 * data. ShowList rebuilds the items only when their count or text differs, then maps the model's
 * selection to a position. ReadList maps the chosen position back to a model index.
 */
#include "ListBoxSync.h"

#include <wx/clntdata.h>
#include <wx/listbox.h>

namespace {

class ModelIndex : public wxClientData {
public:
    explicit ModelIndex(int index) : m_index(index) {}
    int Index() const { return m_index; }

private:
    int m_index;
};

int ModelIndexOf(const wxListBox* control, int position)
{
    return static_cast<const ModelIndex*>(control->GetClientObject(static_cast<unsigned>(position)))->Index();
}

bool ShowsItems(const wxListBox* control, const ListState& state)
{
    // Items are compared through their model index because sorting moves positions. For example,
    // model items B, A are shown as A with index 1, then B with index 0.
    if (control->GetCount() != state.items.size())
        return false;
    for (unsigned position = 0; position < control->GetCount(); ++position) {
        const int index = ModelIndexOf(control, static_cast<int>(position));
        if (control->GetString(position) != state.items[static_cast<size_t>(index)])
            return false;
    }
    return true;
}

} // namespace

void ShowList(wxListBox* control, const ListState& state)
{
    if (!ShowsItems(control, state)) {
        // Clearing and appending again gives each item a new ModelIndex, and the list box takes
        // ownership of it.
        control->Clear();
        for (size_t index = 0; index < state.items.size(); ++index)
            control->Append(state.items[index], new ModelIndex(static_cast<int>(index)));
    }
    for (unsigned position = 0; position < control->GetCount(); ++position) {
        if (ModelIndexOf(control, static_cast<int>(position)) == state.selection) {
            control->SetSelection(static_cast<int>(position));
            return;
        }
    }
    // When no item carries the selection index, as with -1, the list is left with nothing
    // selected.
    control->SetSelection(wxNOT_FOUND);
}

void ReadList(const wxListBox* control, ListState& state)
{
    const int position = control->GetSelection();
    state.selection = position == wxNOT_FOUND ? -1 : ModelIndexOf(control, position);
}
