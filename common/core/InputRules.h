#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

// The rules a code number and a package mark must follow.

// The first character of a code number that is neither an English letter nor a digit, as
// converted to lower case; none when the whole text is allowed (an empty text included).
std::optional<wxUniChar> FindInvalidCodeNumberCharacter(const wxString& codeNumber);

// The package mark's lines, split at every line feed and keeping empty lines: a text ending with
// a line feed has an empty last line, an empty text has none.
std::vector<wxString> SplitMarkLines(const wxString& mark);

// The package mark names the date code ("date code" in any case).
bool ContainsDateCode(const wxString& mark);

// A firmware file name as the approval package names it: without its folder.
wxString FileNameWithExtension(const wxString& path);
