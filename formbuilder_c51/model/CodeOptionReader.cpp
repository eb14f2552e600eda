#include "CodeOptionReader.h"

#include "ChipNames.h"
#include "IniFile.h"
#include "NumberText.h"
#include "OptionAnnotation.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Bounds include chains that never end; a cycle through differently spelled names ends here too.
constexpr size_t kMaxOpenFiles = 16;

struct GroupDefinition {
    CodeOptionGroup group;
    const char* nameInFile;
    const char* statusPrefix;  // groups without a box of their own are shown as Status lines
};

constexpr GroupDefinition kGroups[kCodeOptionGroupCount] = {
    {CodeOptionGroup::HighClockSource, "CLOCKSRC_SET", nullptr},
    {CodeOptionGroup::Security, "SECURITY_SET", nullptr},
    {CodeOptionGroup::Watchdog, "WATCHDOG_SET", nullptr},
    {CodeOptionGroup::Lvd, "LVDMODE_SET", "LVD :"},
    {CodeOptionGroup::HighFcpu, "HIGHFCPU_SET", "High_Fcpu :"},
    {CodeOptionGroup::ResetPin, "RESETPIN_SET", "Reset_Pin :"},
    {CodeOptionGroup::NoiseFilter, "NOISEFILT_SET", "Noise_Filter :"},
};

// Chip names come from the command line and from include lines; none may reach outside Chip/.
// A NUL would cut the path short when it is handed to the file system.
bool IsPlainFileName(const wxString& name)
{
    return !name.Contains("/") && !name.Contains("\\") && !name.Contains("..") &&
           name.find(wxUniChar(0)) == wxString::npos;
}

wxString PrimaryFileName(const wxString& chipName)
{
    return "OPTIONS_" + chipName + ".a51";
}

wxString ChipFolderPath(const wxString& fileName)
{
    return "Chip" + wxString(wxFileName::GetPathSeparator()) + fileName;
}

// The include file of a chip, or an empty text when there is none.
wxString FindIncludeFile(const wxString& chipName)
{
    if (!IsPlainFileName(chipName))
        return wxString();
    const wxString primary = ChipFolderPath(PrimaryFileName(chipName));
    if (wxFileExists(primary))
        return primary;
    const wxString fallback = ChipFolderPath(chipName + ".h");
    return wxFileExists(fallback) ? fallback : wxString();
}

bool ReadTextLines(const wxString& path, std::vector<wxString>& lines)
{
    wxFFile file;
    if (!file.Open(path, "rb"))
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    std::string bytes(static_cast<size_t>(length), '\0');
    if (!bytes.empty() && file.Read(&bytes[0], bytes.size()) != bytes.size())
        return false;

    // CR LF, LF and a lone CR each end a line.
    const wxString text = DecodeFileText(bytes.data(), bytes.size());
    size_t start = 0;
    while (start < text.length()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == wxString::npos)
            end = text.length();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (end + 1 < text.length() && text[end] == '\r' && text[end + 1] == '\n')
            ++start;
    }
    return true;
}

// The file an include line names: the text between its first '<' and its last '.', trimmed.
// A line without that pair names nothing.
bool IncludedName(const wxString& line, wxString& name)
{
    const size_t open = line.find('<');
    const size_t dot = line.rfind('.');
    if (open == wxString::npos || dot == wxString::npos || dot < open)
        return false;
    name = line.substr(open + 1, dot - open - 1);
    name.Trim(true).Trim(false);
    return true;
}

// The address in an option line's "{0x...}". False when the braces hold anything but hexadecimal
// digits, or a number too large for any ROM.
bool ReadOptionAddress(const wxString& line, uint64_t& address)
{
    const size_t start = line.find("{0x");
    if (start == wxString::npos)
        return false;
    const size_t close = line.find('}', start);
    if (close == wxString::npos)
        return false;
    const wxString digits = line.substr(start + 3, close - start - 3);
    unsigned long long value = 0;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), wxIsxdigit) || !digits.ToULongLong(&value, 16))
        return false;
    address = value;
    return true;
}

size_t FindOptionLine(const std::vector<wxString>& lines, const wxString& groupName)
{
    for (size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].Contains(groupName) && lines[index].Contains("EQU"))
            return index;
    }
    return wxString::npos;
}

// One ReadCodeOptions call and the include files it opens.
class IncludeFileReader {
public:
    IncludeFileReader(const CodeOptionContext& context, CodeOptionSink& sink)
        : m_context(context), m_sink(sink)
    {
    }

    bool Read(const wxString& chipName, const wxString& path)
    {
        m_sink.ResetRecordTexts();
        std::vector<wxString> lines;
        if (path.empty() || !ReadTextLines(path, lines)) {
            m_sink.AppendStatus("Open " + PrimaryFileName(chipName) + " Failed!!");
            return false;
        }
        m_openFiles.push_back(path);
        FollowIncludes(lines);
        m_openFiles.pop_back();
        PublishGroups(chipName, lines);
        return true;
    }

private:
    void FollowIncludes(const std::vector<wxString>& lines)
    {
        for (const wxString& line : lines) {
            wxString name;
            if (!line.Contains("include") || !IncludedName(line, name) || m_openFiles.size() >= kMaxOpenFiles)
                continue;
            const wxString path = FindIncludeFile(name);
            if (!IsOpen(path))
                Read(name, path);
        }
    }

    bool IsOpen(const wxString& path) const
    {
        return std::any_of(m_openFiles.begin(), m_openFiles.end(), [&path](const wxString& open) {
            return open.IsSameAs(path, wxFileName::IsCaseSensitive());
        });
    }

    void PublishGroups(const wxString& chipName, const std::vector<wxString>& lines)
    {
        for (const GroupDefinition& definition : kGroups) {
            const size_t optionLine = FindOptionLine(lines, definition.nameInFile);
            if (optionLine == wxString::npos) {
                m_sink.AppendStatus(wxString("Warning: Cannot Find ") + definition.nameInFile);
                continue;
            }
            wxString label = OptionLabel(lines, optionLine);
            if (definition.group == CodeOptionGroup::Security && IsSecurityPageChip(chipName))
                label = SecurityByteLabel(m_context);
            m_sink.PublishLabel(definition.group, label);
            if (definition.statusPrefix)
                m_sink.AppendStatus(definition.statusPrefix + label);
        }
    }

    // Empty when the option line's address is missing or outside the ROM.
    wxString OptionLabel(const std::vector<wxString>& lines, size_t optionLine) const
    {
        uint64_t address = 0;
        if (!ReadOptionAddress(lines[optionLine], address) || address >= m_context.romSize)
            return wxString();
        const wxString annotation = optionLine > 0 ? lines[optionLine - 1] : wxString();
        return DescribeOptionValue(annotation, m_context.imageByte(address));
    }

    const CodeOptionContext& m_context;
    CodeOptionSink& m_sink;
    std::vector<wxString> m_openFiles;
};

} // namespace

bool ReadCodeOptions(const wxString& chipName, const CodeOptionContext& context, CodeOptionSink& sink)
{
    return IncludeFileReader(context, sink).Read(chipName, FindIncludeFile(chipName));
}

wxString SecurityByteLabel(const CodeOptionContext& context)
{
    const uint64_t address = 0x10000 + uint64_t(ParseHexNumber(context.codeSecurityAddress));
    return context.imageByte(address) == 0xFF ? "Disable" : "Enable";
}
