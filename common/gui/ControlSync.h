#pragma once

#include "ControlState.h"
#include "StatusBox.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxFilePickerCtrl;
class wxRadioButton;
class wxTextCtrl;
class wxWindow;

// Copying between the real controls and the form model. The Show functions write only what
// differs and only with setters that raise no events, so showing the model never re-enters it.
// The Read functions copy what the user can change into the model before a handler runs.

void ShowState(wxWindow* control, const ControlState& state);
void ShowState(wxTextCtrl* control, TextFieldState& state);
void ShowState(wxComboBox* control, ComboBoxState& state);
void ShowState(wxChoice* control, const ChoiceState& state);
void ShowState(wxCheckBox* control, const CheckBoxState& state);
void ShowState(wxRadioButton* control, const RadioButtonState& state);
void ShowState(wxFilePickerCtrl* control, FilePickerState& state);
// The Status box: its text, scrolled so that the last line is visible.
void ShowStatus(wxTextCtrl* control, const StatusBox& status);

void ReadState(const wxTextCtrl* control, TextFieldState& state);
void ReadState(const wxComboBox* control, ComboBoxState& state);
void ReadState(const wxChoice* control, ChoiceState& state);
void ReadState(const wxCheckBox* control, CheckBoxState& state);
void ReadState(const wxRadioButton* control, RadioButtonState& state);
void ReadState(wxFilePickerCtrl* control, FilePickerState& state);
