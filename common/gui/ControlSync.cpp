/*
 * Moves control state from the form model onto the wxWidgets controls and brings user edits back.
 * Each ShowState compares the control with the model first and writes with setters that raise no
 * events, so showing never runs a handler. A requested text range is applied once and then
 * cleared; this is why those state parameters are not const. The ReadState functions copy only
 * what the user can change: text, caret, selection, check or radio state.
 */
#include "ControlSync.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filepicker.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

// Each write happens only when it differs, so unchanged controls keep their focus and are not
// redrawn.
void ShowEnabledAndVisible(wxWindow* control, const ControlState& state)
{
    if (control->IsEnabled() != state.enabled)
        control->Enable(state.enabled);
    if (control->IsShown() != state.visible)
        control->Show(state.visible);
}

// ChangeValue, unlike SetValue, raises no text event. Equal ends place the caret: {3,3} puts it
// after the third character, while {0,5} selects the first five. The reset means the next show
// does not move the caret again.
void ShowTextEntry(wxTextEntry* entry, const wxString& text, std::optional<TextRange>& range)
{
    if (entry->GetValue() != text)
        entry->ChangeValue(text);
    if (range) {
        if (range->from == range->to)
            entry->SetInsertionPoint(range->from);
        else
            entry->SetSelection(range->from, range->to);
        range.reset();
    }
}

// The lists are compared item by item, so the control's list is rebuilt only when the model's
// items really differ.
bool SameItems(const wxItemContainerImmutable* control, const std::vector<wxString>& items)
{
    if (control->GetCount() != items.size())
        return false;
    for (size_t i = 0; i < items.size(); ++i) {
        if (control->GetString(static_cast<unsigned>(i)) != items[i])
            return false;
    }
    return true;
}

wxArrayString ToArray(const std::vector<wxString>& items)
{
    wxArrayString array;
    for (const wxString& item : items)
        array.Add(item);
    return array;
}

} // namespace

void ShowState(wxWindow* control, const ControlState& state)
{
    ShowEnabledAndVisible(control, state);
}

void ShowState(wxTextCtrl* control, TextFieldState& state)
{
    ShowEnabledAndVisible(control, state);
    if (control->IsEditable() != state.editable)
        control->SetEditable(state.editable);
    ShowTextEntry(control, state.text, state.requestedRange);
}

void ShowState(wxComboBox* control, ComboBoxState& state)
{
    ShowEnabledAndVisible(control, state);
    // Set replaces the whole list. The selection and text are written after it so that they apply
    // to the new items.
    if (!SameItems(control, state.items))
        control->Set(ToArray(state.items));
    if (control->GetSelection() != state.selection)
        control->SetSelection(state.selection);
    ShowTextEntry(control, state.text, state.requestedRange);
}

void ShowState(wxChoice* control, const ChoiceState& state)
{
    ShowEnabledAndVisible(control, state);
    if (!SameItems(control, state.items))
        control->Set(ToArray(state.items));
    if (control->GetSelection() != state.selection)
        control->SetSelection(state.selection);
}

void ShowState(wxCheckBox* control, const CheckBoxState& state)
{
    ShowEnabledAndVisible(control, state);
    if (control->GetValue() != state.checked)
        control->SetValue(state.checked);
}

void ShowState(wxRadioButton* control, const RadioButtonState& state)
{
    // When no button of a group is selected in the model, nothing is written and the window keeps
    // its current choice.
    ShowEnabledAndVisible(control, state);
    // Selecting one button of a group deselects the others, so only selections are written.
    if (state.selected && !control->GetValue())
        control->SetValue(true);
}

void ShowState(wxFilePickerCtrl* control, FilePickerState& state)
{
    if (control->IsShown() != state.visible)
        control->Show(state.visible);
    if (control->IsEnabled() != state.enabled)
        control->Enable(state.enabled);
    wxWindow* button = control->GetPickerCtrl();
    if (button->IsEnabled() != state.buttonEnabled)
        button->Enable(state.buttonEnabled);
    // SetPath updates the text field too and raises nothing; the text is then set apart, since
    // the picker's text may differ from the path it took last.
    if (control->GetPath() != state.path)
        control->SetPath(state.path);
    // The text field's editability is set apart from the picker's, so the field can be read-only
    // while browsing stays possible.
    wxTextCtrl* text = control->GetTextCtrl();
    if (text->IsEditable() != state.textEditable)
        text->SetEditable(state.textEditable);
    ShowTextEntry(text, state.text, state.requestedRange);
}

void ShowStatus(wxTextCtrl* control, const StatusBox& status)
{
    // Returning early keeps an unchanged box from scrolling again. After a new text, the view
    // scrolls to its end.
    if (control->GetValue() == status.Text())
        return;
    control->ChangeValue(status.Text());
    control->ShowPosition(control->GetLastPosition());
}

void ReadState(const wxTextCtrl* control, TextFieldState& state)
{
    state.text = control->GetValue();
    // The caret is read so that a rejected edit can put it back one character.
    state.caret = control->GetInsertionPoint();
}

void ReadState(const wxComboBox* control, ComboBoxState& state)
{
    state.text = control->GetValue();
    // GetSelection gives -1 when the typed text selects no item, which SelectedChipItem treats as
    // no selection.
    state.selection = control->GetSelection();
}

void ReadState(const wxChoice* control, ChoiceState& state)
{
    state.selection = control->GetSelection();
}

void ReadState(const wxCheckBox* control, CheckBoxState& state)
{
    state.checked = control->GetValue();
}

void ReadState(const wxRadioButton* control, RadioButtonState& state)
{
    state.selected = control->GetValue();
}

void ReadState(wxFilePickerCtrl* control, FilePickerState& state)
{
    // Only the text is read; the model's path changes only through the model's choose methods.
    state.text = control->GetTextCtrl()->GetValue();
}
