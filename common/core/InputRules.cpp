/*
 * Small text checks on code numbers and package marks, built on wxWidgets string helpers.
 */
#include "InputRules.h"

#include <wx/arrstr.h>
#include <wx/filename.h>

std::optional<wxUniChar> FindInvalidCodeNumberCharacter(const wxString& codeNumber)
{
    static const wxString allowed = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Lowering first lets capitals pass and makes the returned character the lower-case form;
    // letters outside a to z fail.
    for (wxUniChar c : codeNumber.Lower()) {
        if (allowed.find(c) == wxString::npos)
            return c;
    }
    return std::nullopt;
}

std::vector<wxString> SplitMarkLines(const wxString& mark)
{
    // '\0' as escape character turns escaping off, so a backslash before a line feed does not join
    // two lines.
    const wxArrayString lines = wxSplit(mark, '\n', '\0');
    return std::vector<wxString>(lines.begin(), lines.end());
}

bool ContainsDateCode(const wxString& mark)
{
    return mark.Lower().Contains("date code");
}

wxString FileNameWithExtension(const wxString& path)
{
    return wxFileName(path).GetFullName();
}
