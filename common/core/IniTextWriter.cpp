/*
 * Appends INI lines as UTF-8 bytes to one string, ending each with CR LF. Text values pass through
 * EscapeValue, so that IniFile reads them back unchanged.
 */
#include "IniTextWriter.h"

namespace {

bool IsWhiteSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Leading white space would be lost on reading unless quoted; quotes inside a quoted value must
// not end it early.
wxString EscapeValue(const wxString& value)
{
    // Only a value starting with white space or a quote is quoted, e.g. ` a"b` becomes `" a\"b"`
    // while `a"b` is written as it is.
    const bool quoted = !value.empty() && (IsWhiteSpace(value[0]) || value[0] == '"');
    wxString escaped;
    escaped.reserve(value.length() + 2);
    if (quoted)
        escaped += '"';
    for (const wxUniChar c : value) {
        switch (c.GetValue()) {
        // Backslashes are doubled, so a written "\n" cannot be mistaken for an escaped line feed.
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\r': escaped += "\\r"; break;
        case '\n': escaped += "\\n"; break;
        case '"': escaped += quoted ? "\\\"" : "\""; break;
        default: escaped += c; break;
        }
    }
    if (quoted)
        escaped += '"';
    return escaped;
}

} // namespace

void IniTextWriter::WriteGroup(const wxString& name)
{
    WriteLine("[" + name + "]");
}

void IniTextWriter::WriteText(const wxString& key, const wxString& value)
{
    WriteLine(key + "=" + EscapeValue(value));
}

void IniTextWriter::WriteInteger(const wxString& key, long value)
{
    // %ld matches the long argument.
    WriteLine(wxString::Format("%s=%ld", key, value));
}

void IniTextWriter::WriteLine(const wxString& line)
{
    // Converted to UTF-8 here, so the bytes never depend on the local code page.
    const wxScopedCharBuffer utf8 = line.utf8_str();
    m_bytes.append(utf8.data(), utf8.length());
    m_bytes += "\r\n";
}
