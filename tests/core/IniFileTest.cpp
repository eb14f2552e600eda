/*
 * Checks IniFile, which parses raw INI bytes and answers typed reads by Group/Key paths. Also
 * checks ReadAppSettingsFile, which fills AppSettings from such a file. ParseText passes a buffer
 * and a length, so text holding NUL bytes, such as UTF-16, reaches the parser whole.
 */
#include "AppSettings.h"
#include "IniFile.h"
#include "TempDir.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

namespace {

IniFile ParseText(const std::string& text)
{
    IniFile ini;
    ini.Parse(text.data(), text.size());
    return ini;
}

} // namespace

TEST(IniFile, ReadsTypedValuesWithDefaultsForMissingOrMalformedKeys)
{
    const IniFile ini = ParseText("[General]\r\nTitle = My Title\r\nCount=12\r\nBad=12abc\r\n"
                                  "Neg=-3\r\nOn=5\r\nOff=0\r\nWord=yes\r\n; comment\r\n# other\r\n");
    // Spaces around = are trimmed and lines starting with ; or # are comments. 12abc is rejected
    // whole, so the default -1 comes back.
    EXPECT_EQ(ini.ReadText("General/Title", "x"), "My Title");
    EXPECT_EQ(ini.ReadText("General/Missing", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("General/Count", -1), 12);
    EXPECT_EQ(ini.ReadInteger("General/Bad", -1), -1);
    EXPECT_EQ(ini.ReadInteger("General/Neg", 0), -3);
    EXPECT_TRUE(ini.ReadBoolean("General/On", false));
    EXPECT_FALSE(ini.ReadBoolean("General/Off", true));
    EXPECT_TRUE(ini.ReadBoolean("General/Word", true));
    EXPECT_FALSE(ini.ReadBoolean("General/Missing", false));
}

TEST(IniFile, HonoursByteOrderMarkAndFallsBackToSingleByteText)
{
    // With the UTF-8 mark the bytes decode as UTF-8. Without it, the lone byte E9 is read as a
    // single-byte é. FF FE selects UTF-16 little endian, whose length is given explicitly because
    // the text holds NULs.
    const IniFile withBom = ParseText("\xEF\xBB\xBF[General]\nTitle=Caf\xC3\xA9\n");
    EXPECT_EQ(withBom.ReadText("General/Title", ""), wxString::FromUTF8("Caf\xC3\xA9"));
    const IniFile latin1 = ParseText("[General]\nTitle=Caf\xE9\n");
    EXPECT_EQ(latin1.ReadText("General/Title", ""), wxString::FromUTF8("Caf\xC3\xA9"));
    const IniFile utf16 = ParseText(std::string("\xFF\xFE[\0G\0]\0\n\0T\0=\0\xE9\0\n\0", 18));
    EXPECT_EQ(utf16.ReadText("G/T", ""), wxString::FromUTF8("\xC3\xA9"));
}

TEST(IniFile, UndoesQuotesAndEscapesButNeverExpandsVariables)
{
    // Quotes keep leading spaces and backslash escapes are undone, but $HOME stays literal.
    const IniFile ini = ParseText("[G]\nQuoted=\"  lead\"\nPath=C:\\\\dir\\\\a.hex\nLines=a\\nb\nHome=$HOME/x\n");
    EXPECT_EQ(ini.ReadText("G/Quoted", ""), "  lead");
    EXPECT_EQ(ini.ReadText("G/Path", ""), "C:\\dir\\a.hex");
    EXPECT_EQ(ini.ReadText("G/Lines", ""), "a\nb");
    EXPECT_EQ(ini.ReadText("G/Home", ""), "$HOME/x");
}

TEST(AppSettings, MissingFileAppliesNothingAndMissingKeysTakeDefaults)
{
    TempDir dir;
    AppSettings settings{"", "", false, 30};
    // A missing file returns false and leaves every field as it was.
    EXPECT_FALSE(ReadAppSettingsFile(dir.File("none.ini"), settings));
    EXPECT_EQ(settings.title, "");
    EXPECT_EQ(settings.version, "");

    // Only two keys are present: title and version take built-in defaults, and RecentHistory=1
    // turns restoreLastOptions on.
    const wxString path = dir.Write("s.ini", "[General]\r\nRecentHistory=1\r\nMaxMarkLength=12\r\n");
    ASSERT_TRUE(ReadAppSettingsFile(path, settings));
    EXPECT_EQ(settings.title, "32Bits Approval Form Generator");
    EXPECT_EQ(settings.version, "V1.00");
    EXPECT_TRUE(settings.restoreLastOptions);
    EXPECT_EQ(settings.maxMarkLength, 12);
}
