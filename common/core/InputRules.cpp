#include "InputRules.h"

#include <wx/filename.h>

std::optional<wxUniChar> FindInvalidCodeNumberCharacter(const wxString& codeNumber)
{
    static const wxString allowed = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (wxUniChar c : codeNumber.Lower()) {
        if (allowed.find(c) == wxString::npos)
            return c;
    }
    return std::nullopt;
}

std::vector<wxString> SplitMarkLines(const wxString& mark)
{
    std::vector<wxString> lines;
    if (mark.empty())
        return lines;
    wxString current;
    for (wxUniChar c : mark) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    lines.push_back(current);
    return lines;
}

bool ContainsDateCode(const wxString& mark)
{
    return mark.Lower().Contains("date code");
}

wxString FileNameWithExtension(const wxString& path)
{
    return wxFileName(path).GetFullName();
}
