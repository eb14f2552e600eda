#pragma once

#include <wx/string.h>

#include <string>

// Builds INI text in memory as the suite writes its files: UTF-8 without byte-order mark, CR LF
// after every line, no blanks around "=", and each value escaped so that IniFile reads back
// exactly what was written.
class IniTextWriter {
public:
    void WriteGroup(const wxString& name);
    void WriteText(const wxString& key, const wxString& value);
    // Decimal.
    void WriteInteger(const wxString& key, long value);

    // The file's bytes so far.
    const std::string& Bytes() const { return m_bytes; }

private:
    void WriteLine(const wxString& line);

    std::string m_bytes;
};
