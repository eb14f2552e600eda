#include "StatusBox.h"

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
    std::vector<wxString> lines;
    wxString current;
    for (wxUniChar c : m_text) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}
