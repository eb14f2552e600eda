#include "StatusBox.h"

#include <wx/arrstr.h>

void StatusBox::Append(const wxString& message)
{
    if (m_text.find(message) != wxString::npos)
        return;
    m_text += message;
    m_text += '\n';
}

void StatusBox::Clear()
{
    m_text.clear();
}

std::vector<wxString> StatusBox::Lines() const
{
    // Every message ends with a line break, which leaves an empty piece after the last one.
    const wxArrayString pieces = wxSplit(m_text, '\n', '\0');
    std::vector<wxString> lines(pieces.begin(), pieces.end());
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}
