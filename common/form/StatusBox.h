#pragma once

#include <wx/string.h>

#include <vector>

// The read-only Status box through which every handler reports. A message already shown is
// never shown twice until the box is cleared.
class StatusBox {
public:
    // Appends the message and a line break unless the box's text already contains it.
    void Append(const wxString& message);
    void Clear();

    const wxString& Text() const { return m_text; }
    // The box's lines, without their line breaks.
    std::vector<wxString> Lines() const;

private:
    wxString m_text;
};
