#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

// What the form model knows of each control. The view copies an edited control's value in before
// calling a handler and copies every state back out afterwards, so these fields are the single
// truth about the window.

// A text range the program asked to select (or, with from == to, where to put the caret); the
// view applies it once and clears it.
struct TextRange {
    long from = 0;
    long to = 0;
};

struct ControlState {
    bool enabled = true;
    bool visible = true;
};

struct TextFieldState : ControlState {
    wxString text;
    bool editable = true;
    long caret = 0;                          // insertion point as last read from the control
    std::optional<TextRange> requestedRange; // selection or caret the program set
};

struct ComboBoxState : ControlState {
    std::vector<wxString> items;
    int selection = -1;
    wxString text;
    std::optional<TextRange> requestedRange;
};

struct ChoiceState : ControlState {
    std::vector<wxString> items;
    int selection = -1;
};

struct CheckBoxState : ControlState {
    bool checked = false;
};

struct RadioButtonState : ControlState {
    bool selected = false;
};

// A file picker with its own text field: the text the user sees, the path the picker last took
// as its file, and the browse button's state.
struct FilePickerState : ControlState {
    wxString text;
    wxString path;
    bool textEditable = true;
    bool buttonEnabled = true;
    std::optional<TextRange> requestedRange;
};
