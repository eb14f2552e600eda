/*
 * Decodes INI file bytes into text and gives read-only access to them through wxFileConfig. Load
 * reads the whole file into memory. Parse decodes it with DecodeFileText and rebuilds the config
 * from a UTF-8 stream. Until a parse succeeds, every read returns its default, and ReadInteger and
 * ReadBoolean share the number parsing in ReadNumber.
 */
#include "IniFile.h"

#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/mstream.h>
#include <wx/strconv.h>

#include <cstring>

wxString DecodeFileText(const char* bytes, size_t size)
{
    static const char utf8Bom[] = "\xEF\xBB\xBF";
    // A UTF-8 mark is only stripped; the rest is decoded as UTF-8 below.
    if (size >= 3 && std::memcmp(bytes, utf8Bom, 3) == 0) {
        bytes += 3;
        size -= 3;
    } else if (size >= 2 && (std::memcmp(bytes, "\xFF\xFE", 2) == 0 || std::memcmp(bytes, "\xFE\xFF", 2) == 0)) {
        // Text saved as "Unicode" by Windows editors.
        const bool littleEndian = bytes[0] == '\xFF';
        const wxMBConvUTF16LE littleEndianConversion;
        const wxMBConvUTF16BE bigEndianConversion;
        const wxMBConv& conversion =
            littleEndian ? static_cast<const wxMBConv&>(littleEndianConversion) : bigEndianConversion;
        // An odd trailing byte is dropped, e.g. 7 bytes after the mark become 6, three UTF-16
        // units.
        return wxString(bytes + 2, conversion, (size - 2) & ~static_cast<size_t>(1));
    }
    wxString text = wxString::FromUTF8(bytes, size);
    // Invalid UTF-8 yields an empty string from FromUTF8, so non-empty input that decodes to
    // nothing is reread as ISO 8859-1, one character per byte; a lone byte 0xE9 becomes é.
    if (text.empty() && size > 0)
        text = wxString(bytes, wxConvISO8859_1, size);
    return text;
}

IniFile::IniFile() = default;
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

bool IniFile::Load(const wxString& path)
{
    if (!wxFileExists(path))
        return false;
    wxFFile file;
    wxString content;
    if (!file.Open(path, "rb"))
        return false;
    const wxFileOffset length = file.Length();
    // A negative length from a failed query gives an empty buffer, which still parses as an empty
    // document.
    std::string bytes(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // A short read fails the load and keeps whatever config was parsed before.
    if (!bytes.empty() && file.Read(&bytes[0], bytes.size()) != bytes.size())
        return false;
    Parse(bytes.data(), bytes.size());
    return true;
}

void IniFile::Parse(const char* bytes, size_t size)
{
    // wxFileConfig's stream constructor neither strips a BOM nor accepts invalid UTF-8, so the
    // text is decoded here and handed over as clean UTF-8.
    const std::string utf8 = DecodeFileText(bytes, size).ToStdString(wxConvUTF8);
    wxMemoryInputStream stream(utf8.data(), utf8.size());
    // Replaces any earlier config, so a second Parse discards the first document.
    m_config = std::make_unique<wxFileConfig>(stream, wxConvUTF8);
    // Values are taken literally: the suite knows no environment variables.
    m_config->SetExpandEnvVars(false);
}

wxString IniFile::ReadText(const wxString& key, const wxString& defaultValue) const
{
    if (!m_config)
        return defaultValue;
    return m_config->Read(key, defaultValue);
}

std::optional<long> IniFile::ReadNumber(const wxString& key) const
{
    wxString text;
    long value = 0;
    // A missing config, a missing key or text that is not a whole base-10 number all count as no
    // value.
    if (!m_config || !m_config->Read(key, &text) || !text.ToLong(&value))
        return std::nullopt;
    return value;
}

long IniFile::ReadInteger(const wxString& key, long defaultValue) const
{
    return ReadNumber(key).value_or(defaultValue);
}

bool IniFile::ReadBoolean(const wxString& key, bool defaultValue) const
{
    const std::optional<long> value = ReadNumber(key);
    // Example: "2" reads as true, "0" as false, and "yes" as the default.
    return value ? *value != 0 : defaultValue;
}
