#pragma once

#include <wx/string.h>

#include <memory>
#include <optional>

class wxFileConfig;

// Read-only view of an INI file as every program of the suite reads it: a byte-order mark is
// honoured, UTF-8 is assumed without one and single-byte text is the fallback; quoted values and
// the INI writer's backslash escapes are undone; keys are paths such as "General/Title".
class IniFile {
public:
    // An empty document: every read yields its default.
    IniFile();
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    // Parses the file at path; false when it does not exist or cannot be read.
    bool Load(const wxString& path);
    // Parses INI text held in memory (the bytes of a file).
    void Parse(const char* bytes, size_t size);

    wxString ReadText(const wxString& key, const wxString& defaultValue) const;
    // A decimal integer with optional sign; any other value counts as missing.
    long ReadInteger(const wxString& key, long defaultValue) const;
    // True when the value is an integer other than 0.
    bool ReadBoolean(const wxString& key, bool defaultValue) const;

private:
    std::optional<long> ReadNumber(const wxString& key) const;

    std::unique_ptr<wxFileConfig> m_config;
};

// The file's text as the suite decodes text files: a byte-order mark (UTF-8 or UTF-16) decides;
// without one UTF-8, else single-byte text.
wxString DecodeFileText(const char* bytes, size_t size);
