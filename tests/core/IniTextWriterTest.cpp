/*
 * Checks IniTextWriter, which builds INI text in memory as a group header followed by key=value
 * lines ended by CR LF. It also checks that IniFile reads those bytes back to the same values.
 * TextCases is shared, so the exact escaped form and the round trip are checked against one list.
 */
#include "IniFile.h"
#include "IniTextWriter.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* key;
    wxString value;
    const char* line;  // as written, without the line end
};

// A value is quoted only when it starts with whitespace or a quote, and then its inner quotes are
// escaped. Backslash, CR, LF and tab always become escapes, while =, ;, # and UTF-8 bytes are
// written as they are.
const std::vector<TextCase>& TextCases()
{
    static const std::vector<TextCase> cases{
        {"Plain", "QX8A1000", "Plain=QX8A1000"},
        {"Empty", "", "Empty="},
        {"Path", "C:\\work\\fw.hex", "Path=C:\\\\work\\\\fw.hex"},
        {"Lines", "line 1\nline 2\r\nline 3", "Lines=line 1\\nline 2\\r\\nline 3"},
        {"Tab", "a\tb", "Tab=a\\tb"},
        {"Lead", "  lead \"q\"", "Lead=\"  lead \\\"q\\\"\""},
        {"LeadTab", "\tx", "LeadTab=\"\\tx\""},
        {"Quote", "\"q\" \\ end", "Quote=\"\\\"q\\\" \\\\ end\""},
        {"Inner", "say \"hi\"", "Inner=say \"hi\""},
        {"Marks", "a=b;c#d", "Marks=a=b;c#d"},
        {"Utf8", wxString::FromUTF8("Caf\xC3\xA9 \xE4\xB8\xAD"), "Utf8=Caf\xC3\xA9 \xE4\xB8\xAD"},
    };
    return cases;
}

} // namespace

TEST(IniTextWriter, WritesGroupAndEntriesEscapedWithCrLfAndNoByteOrderMark)
{
    IniTextWriter ini;
    ini.WriteGroup("LastOption");
    std::string expected = "[LastOption]\r\n";
    for (const TextCase& c : TextCases()) {
        ini.WriteText(c.key, c.value);
        expected += std::string(c.line) + "\r\n";
    }
    ini.WriteInteger("Index", -1);
    ini.WriteInteger("Count", 12);
    expected += "Index=-1\r\nCount=12\r\n";
    EXPECT_EQ(ini.Bytes(), expected);
}

TEST(IniTextWriter, ReadsBackThroughIniFileUnchanged)
{
    IniTextWriter ini;
    ini.WriteGroup("G");
    for (const TextCase& c : TextCases())
        ini.WriteText(c.key, c.value);
    ini.WriteInteger("Index", -1);

    IniFile read;
    read.Parse(ini.Bytes().data(), ini.Bytes().size());
    for (const TextCase& c : TextCases()) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(read.ReadText(wxString("G/") + c.key, "<missing>"), c.value);
    }
    EXPECT_EQ(read.ReadInteger("G/Index", 0), -1);
}
