/*
 * Tests ReadCodeOptions, which finds a chip's option include file below the Chip folder of the
 * current directory, follows its include lines, and reports to a sink one label per option group
 * found, status lines, and one reset per file it runs. Each test builds a fresh temporary current
 * directory with ChipFolder, writes include files there, and reads against an in-memory ROM image
 * through a byte callback. Case tables cover address parsing, file lookup, include naming, refused
 * paths, cycles, depth limits, the security byte and text decoding.
 */
#include "CodeOptionReader.h"
#include "MemoryCodeOptionSink.h"
#include "TempDir.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Image = std::map<uint64_t, uint8_t>;
using Labels = std::vector<std::pair<CodeOptionGroup, wxString>>;
using Lines = std::vector<wxString>;

// Option addresses at or above this size are refused; {0x2000} already gives an empty label.
constexpr uint32_t kRomSize = 0x2000;

// A fresh current directory for one test or one table row; include files go below its Chip folder.
class ChipFolder {
public:
    // Members are built in declaration order, so m_dir exists before m_cwd is made from its path,
    // and m_cwd is destroyed before m_dir.
    ChipFolder() : m_cwd(m_dir.Path()) {}
    void Write(const wxString& path, const std::string& text) const { m_dir.Write(path, text); }
    void WriteChipFile(const wxString& name, const std::string& text) const { Write("Chip/" + name, text); }

private:
    TempDir m_dir;
    ScopedCurrentDirectory m_cwd;
};

// opened is the return value of ReadCodeOptions; the sink keeps everything the reader reported.
struct ReadResult {
    bool opened = false;
    MemoryCodeOptionSink sink;
};

// Bytes not in the image read as the fill byte 0xFF.
ReadResult Read(const wxString& chipName, const Image& image = {}, const wxString& securityAddress = "")
{
    CodeOptionContext context;
    context.romSize = kRomSize;
    context.codeSecurityAddress = securityAddress;
    // The context, and the lambda in it, ends when Read returns, so the captured reference never
    // outlives image.
    context.imageByte = [&image](uint64_t address) {
        const auto found = image.find(address);
        return found == image.end() ? uint8_t(0xFF) : found->second;
    };
    ReadResult result;
    result.opened = ReadCodeOptions(chipName, context, result.sink);
    return result;
}

// The seven groups in the order the reader warns about them, which WarningsWithout keeps.
const char* const kGroupNames[] = {"CLOCKSRC_SET", "SECURITY_SET", "WATCHDOG_SET", "LVDMODE_SET",
                                   "HIGHFCPU_SET", "RESETPIN_SET", "NOISEFILT_SET"};

// The warnings of a file that defines only the named group (or none at all).
Lines WarningsWithout(const wxString& definedGroup = "")
{
    Lines warnings;
    for (const char* group : kGroupNames) {
        // E.g. WarningsWithout("WATCHDOG_SET") gives six warnings; with no argument all seven are
        // listed.
        if (definedGroup != group)
            warnings.push_back(wxString("Warning: Cannot Find ") + group);
    }
    return warnings;
}

Lines Concatenated(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Every group, with a comment naming two of them without EQU before their option lines.
const char* const kAllGroups =
    "; Options: WATCHDOG_SET and LVDMODE_SET\n"
    "; <o.0..1> High clock <0x00=> IHRC <0x01=> X'tal <0x02=> RC\n"
    "CLOCKSRC_SET EQU 0x00 ; {0x1FF0}\n"
    "; <o> Security <0x00=> off <0x01=> on\n"
    "SECURITY_SET EQU 0x00 ; {0x1FF1}\n"
    "; <o.4..5> Watchdog <0x00=> first <0x01=> second <0x02=> third\n"
    "WATCHDOG_SET EQU 0x30 ; {0x1FFF}\n"
    "; <o.6..7> LVD <0x00=> 1.8V <0x01=> 2.4V\n"
    "LVDMODE_SET EQU 0x00 ; {0x1FF0}\n"
    "; <o.2> Fcpu <0x00=> Fosc/4 <0x01=> Fosc/8\n"
    "HIGHFCPU_SET EQU 0x00 ; {0x1FF0}\n"
    "; <o.3> Reset pin <0x00=> Reset <0x01=> P1.5\n"
    "RESETPIN_SET EQU 0x00 ; {0x1FF0}\n"
    "; <o.7> Noise filter <0x00=> Disable <0x01=> Enable\n"
    "NOISEFILT_SET EQU 0x80 ; {0x1FF1}\n";

// Traced through kAllGroups: 0x41 at 0x1FF0 has bits 0..1 = 1 (X'tal), bits 6..7 = 1 (2.4V) and
// bits 2 and 3 clear (Fosc/4, Reset); bit 7 of 0x81 gives Enable; bits 4..5 of 0x2C are 2 (third).
const Image kAllGroupsImage = {{0x1FF0, 0x41}, {0x1FF1, 0x81}, {0x1FFF, 0x2C}};

// A label drops the space after "=>" but keeps the one before the next "<", so "X'tal " has a
// trailing space while "Enable", at the line end, has none.
const Labels kAllGroupsLabels = {
    {CodeOptionGroup::HighClockSource, "X'tal "}, {CodeOptionGroup::Security, "on"},
    {CodeOptionGroup::Watchdog, "third"},         {CodeOptionGroup::Lvd, "2.4V"},
    {CodeOptionGroup::HighFcpu, "Fosc/4 "},       {CodeOptionGroup::ResetPin, "Reset "},
    {CodeOptionGroup::NoiseFilter, "Enable"},
};

// With every group found, only these four groups print a status line, as name, space, colon,
// label.
const Lines kAllGroupsStatus = {"LVD :2.4V", "High_Fcpu :Fosc/4 ", "Reset_Pin :Reset ", "Noise_Filter :Enable"};

void ExpectRecordTexts(const MemoryCodeOptionSink& sink, const Labels& expected)
{
    for (const auto& [group, label] : expected)
        EXPECT_EQ(sink.RecordText(group), label) << "group " << static_cast<int>(group);
}

// One annotated watchdog option whose label says where it came from.
std::string WatchdogNamed(const std::string& label)
{
    // The annotation matches the byte at 0x0000 when it is 0xFF, which an empty image gives
    // because absent bytes read 0xFF.
    return "; <0xFF=> " + label + "\nWATCHDOG_SET EQU 0 ; {0x0000}\n";
}

} // namespace

TEST(ReadCodeOptions, PublishesEveryGroupInOrder)
{
    ChipFolder folder;
    folder.WriteChipFile("OPTIONS_CHIPA.a51", kAllGroups);

    const ReadResult result = Read("CHIPA", kAllGroupsImage);

    EXPECT_TRUE(result.opened);
    // One file run, so one reset.
    EXPECT_EQ(result.sink.ResetCount(), 1);
    EXPECT_EQ(result.sink.Labels(), kAllGroupsLabels);
    EXPECT_EQ(result.sink.StatusLines(), kAllGroupsStatus);
    ExpectRecordTexts(result.sink, kAllGroupsLabels);
}

TEST(ReadCodeOptions, GroupsMissingFromTheFileWarnAndStayNotAvailable)
{
    ChipFolder folder;
    folder.WriteChipFile("OPTIONS_CHIPA.a51", "; <o.4..5> <0x02=> third\n"
                                              "WATCHDOG_SET EQU 0x30 ; {0x1FFF}\n"
                                              "; <0x41=> 2.4V\n"
                                              "LVDMODE_SET equ 0 ; {0x1FF0}\n");  // EQU is case-sensitive

    const ReadResult result = Read("CHIPA", kAllGroupsImage);

    // Lowercase equ leaves LVDMODE_SET unrecognised, so it warns along with the five absent
    // groups.
    EXPECT_EQ(result.sink.StatusLines(), WarningsWithout("WATCHDOG_SET"));
    // The "<0x41=> 2.4V" annotation is never used, because the line after it is not an option
    // line.
    EXPECT_EQ(result.sink.Labels(), (Labels{{CodeOptionGroup::Watchdog, "third"}}));
    EXPECT_EQ(result.sink.RecordText(CodeOptionGroup::Lvd), "N/A");
    EXPECT_EQ(result.sink.RecordText(CodeOptionGroup::HighClockSource), "N/A");
}

TEST(ReadCodeOptions, OptionAddressMustBeInsideTheRom)
{
    struct Case {
        const char* optionLine;
        const char* label;
    };
    // Only lowercase "0x" with hex digits inside closed braces and below kRomSize is accepted;
    // {0x0} reads 0x00, so bits 6..7 are 0 and the label is "1.8V ". 0x100001FF0 would alias
    // 0x1FF0 if cut to 32 bits.
    const Case cases[] = {
        {"LVDMODE_SET EQU 0 ; {0x1FF0}", "2.4V"},
        {"LVDMODE_SET EQU 0 ; {0x1ff0} trailing text", "2.4V"},
        {"LVDMODE_SET EQU 0 ; {0x0}", "1.8V "},
        {"LVDMODE_SET EQU 0 ; {0x2000}", ""},
        {"LVDMODE_SET EQU 0 ; {0x100001FF0}", ""},
        {"LVDMODE_SET EQU 0 ; {0xFFFFFFFFFFFFFFFFFFFF}", ""},
        {"LVDMODE_SET EQU 0 ; 0x1FF0", ""},
        {"LVDMODE_SET EQU 0 ; {0X1FF0}", ""},
        {"LVDMODE_SET EQU 0 ; {0x}", ""},
        {"LVDMODE_SET EQU 0 ; {0x1FF0", ""},
        {"LVDMODE_SET EQU 0 ; {0x1F F0}", ""},
        {"LVDMODE_SET EQU 0 ; {0x-1}", ""},
    };
    const Image image = {{0x0, 0x00}, {0x1FF0, 0x41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.optionLine);
        ChipFolder folder;
        folder.WriteChipFile("OPTIONS_CHIPA.a51", std::string("; <o.6..7> <0x00=> 1.8V <0x01=> 2.4V\n") +
                                                      c.optionLine + "\n");
        const ReadResult result = Read("CHIPA", image);
        EXPECT_EQ(result.sink.RecordText(CodeOptionGroup::Lvd), c.label);
        // Index 3 is the LVD line, because the three groups before it in kGroupNames are missing
        // and warn first.
        EXPECT_EQ(result.sink.StatusLines().at(3), wxString("LVD :") + c.label);
    }
}

TEST(ReadCodeOptions, OptionLineOnTheFirstLineHasNoAnnotation)
{
    ChipFolder folder;
    // An option line takes its annotation from the line before; the first line has none, and the
    // comment that follows belongs to LVDMODE_SET, whose byte 0x2C at 0x1FFF matches.
    folder.WriteChipFile("OPTIONS_CHIPA.a51", "WATCHDOG_SET EQU 0x30 ; {0x1FFF}\n"
                                              "; <0x2C=> would match\n"
                                              "LVDMODE_SET EQU 0 ; {0x1FFF}\n");

    const ReadResult result = Read("CHIPA", kAllGroupsImage);

    EXPECT_EQ(result.sink.RecordText(CodeOptionGroup::Watchdog), "N/A");
    EXPECT_EQ(result.sink.RecordText(CodeOptionGroup::Lvd), "would match");
}

TEST(ReadCodeOptions, FindsTheIncludeFileOfTheChip)
{
    struct Case {
        const char* name;
        std::vector<const char*> files;
        const char* watchdog;  // nullptr: no file opened
    };
    // OPTIONS_<name>.a51 wins over <name>.h, other spellings do not count, and a failure names the
    // .a51 file.
    const Case cases[] = {
        {"assembler file", {"OPTIONS_CHIPA.a51"}, "OPTIONS_CHIPA.a51"},
        {"header only", {"CHIPA.h"}, "CHIPA.h"},
        {"assembler file first", {"CHIPA.h", "OPTIONS_CHIPA.a51"}, "OPTIONS_CHIPA.a51"},
        {"neither", {"OPTIONS_CHIPB.a51", "CHIPA.a51", "OPTIONS_CHIPA.h"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChipFolder folder;
        for (const char* file : c.files)
            folder.WriteChipFile(file, WatchdogNamed(file));
        // Files beside the Chip folder do not count.
        folder.Write("OPTIONS_CHIPA.a51", WatchdogNamed("outside Chip"));

        // The byte 0xFF at 0 makes every WatchdogNamed label match.
        const ReadResult result = Read("CHIPA", {{0, 0xFF}});

        EXPECT_EQ(result.opened, c.watchdog != nullptr);
        // A reset happens even when no file opens.
        EXPECT_EQ(result.sink.ResetCount(), 1);
        EXPECT_EQ(result.sink.RecordText(CodeOptionGroup::Watchdog), c.watchdog ? c.watchdog : "N/A");
        EXPECT_EQ(result.sink.StatusLines(),
                  c.watchdog ? WarningsWithout("WATCHDOG_SET") : Lines{"Open OPTIONS_CHIPA.a51 Failed!!"});
    }
}

TEST(ReadCodeOptions, NestedFileLabelsSurviveTheOuterFilesWarnings)
{
    ChipFolder folder;
    // The included name CHIPA resolves to OPTIONS_CHIPA.a51 just as a direct chip name would.
    folder.WriteChipFile("CHIPB.h", "; CHIPB shares the options of CHIPA\n#include <CHIPA.h>\n");
    folder.WriteChipFile("OPTIONS_CHIPA.a51", kAllGroups);

    const ReadResult result = Read("CHIPB", kAllGroupsImage);

    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.sink.ResetCount(), 2);
    EXPECT_EQ(result.sink.Labels(), kAllGroupsLabels);
    // The inner file's status comes first; the outer file then warns for all seven groups, yet the
    // inner labels remain the record texts.
    EXPECT_EQ(result.sink.StatusLines(), Concatenated(kAllGroupsStatus, WarningsWithout()));
    ExpectRecordTexts(result.sink, kAllGroupsLabels);
}

TEST(ReadCodeOptions, NestedFilesRunBeforeTheOuterFilesGroups)
{
    ChipFolder folder;
    folder.WriteChipFile("OPTIONS_OUTER.a51", WatchdogNamed("outer") + "#include <INNER.h>\n");
    folder.WriteChipFile("INNER.h", WatchdogNamed("inner") + "; <0xFF=> inner lvd\nLVDMODE_SET EQU 0 ; {0x0}\n");

    const ReadResult result = Read("OUTER");

    // The include runs before the outer file's own groups are published, although the outer
    // watchdog line comes first; the later outer label then overrides the inner one.
    EXPECT_EQ(result.sink.Labels(), (Labels{{CodeOptionGroup::Watchdog, "inner"},
                                            {CodeOptionGroup::Lvd, "inner lvd"},
                                            {CodeOptionGroup::Watchdog, "outer"}}));
    EXPECT_EQ(result.sink.RecordText(CodeOptionGroup::Lvd), "inner lvd");
    EXPECT_EQ(result.sink.RecordText(CodeOptionGroup::Watchdog), "outer");
}

TEST(ReadCodeOptions, IncludeLinesName)
{
    struct Case {
        const char* line;
        const char* named;  // nullptr: the line names no file
    };
    // The name runs from the first "<" to the last ">", trimmed, up to its last "."; e.g.
    // "<v1.2.h>" names v1.2, and a tab before ".inc" is trimmed away.
    const Case cases[] = {
        {"#include <MISSING.h>", "MISSING"},
        {"; include <  two words\t.inc >", "two words"},
        {"#include <v1.2.h>", "v1.2"},
        {"#include <MISSING.h> ; see <other.file>", "MISSING.h> ; see <other"},
        {"$INCLUDE <MISSING.h>", nullptr},
        {"#include MISSING.h", nullptr},
        {"; v1.0 #include <MISSING>", nullptr},
        {"; this file is included by others.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ChipFolder folder;
        folder.WriteChipFile("OPTIONS_OUTER.a51", std::string(c.line) + "\n");

        const ReadResult result = Read("OUTER");

        EXPECT_TRUE(result.opened);
        // A named file that does not exist adds its failure line ahead of the outer warnings and
        // counts as a second run.
        const Lines nested = c.named ? Lines{wxString("Open OPTIONS_") + c.named + ".a51 Failed!!"} : Lines{};
        EXPECT_EQ(result.sink.StatusLines(), Concatenated(nested, WarningsWithout()));
        EXPECT_EQ(result.sink.ResetCount(), c.named ? 2 : 1);
    }
}

TEST(ReadCodeOptions, NamesThatLeaveTheChipFolderOpenNothing)
{
    struct Case {
        const char* chipName;
        const char* plantedFile;  // where the name would lead
    };
    // Each name would reach the planted file if joined as given; names with "/", "\\" or ".." open
    // nothing, whether given directly or through an include.
    const Case cases[] = {
        {"../Outside", "Outside.h"},
        {"sub/CHIPA", "Chip/sub/CHIPA.h"},
        {"sub\\CHIPA", "Chip/sub\\CHIPA.h"},
        {"..", "Chip/...h"},
        {"a..b", "Chip/OPTIONS_a..b.a51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chipName);
        ChipFolder folder;
        folder.Write(c.plantedFile, kAllGroups);
        folder.WriteChipFile("OPTIONS_OUTER.a51", std::string("#include <") + c.chipName + ".h>\n");
        const Lines refused = {wxString("Open OPTIONS_") + c.chipName + ".a51 Failed!!"};

        const ReadResult direct = Read(c.chipName, kAllGroupsImage);
        EXPECT_FALSE(direct.opened);
        EXPECT_EQ(direct.sink.StatusLines(), refused);
        EXPECT_TRUE(direct.sink.Labels().empty());

        const ReadResult included = Read("OUTER", kAllGroupsImage);
        EXPECT_EQ(included.sink.StatusLines(), Concatenated(refused, WarningsWithout()));
        EXPECT_TRUE(included.sink.Labels().empty());
    }
}

TEST(ReadCodeOptions, IncludeCyclesAreNotFollowed)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files;
        int runs;
        Lines status;
    };
    // A file already open in the current include chain is skipped silently, while one included
    // twice in a row runs twice because its first copy has closed; runs counts resets, and a
    // failed open counts as a run.
    const Case cases[] = {
        {"file includes itself",
         {{"OPTIONS_LOOP.a51", "#include <LOOP.h>\n" + WatchdogNamed("loop")}},
         1,
         WarningsWithout("WATCHDOG_SET")},
        {"two files include each other",
         {{"OPTIONS_LOOP.a51", "#include <OTHER.h>\n" + WatchdogNamed("loop")}, {"OTHER.h", "#include <LOOP.h>\n"}},
         2,
         Concatenated(WarningsWithout(), WarningsWithout("WATCHDOG_SET"))},
        {"the same file twice side by side is no cycle",
         {{"OPTIONS_LOOP.a51", "#include <COMMON.h>\n#include <COMMON.h>\n" + WatchdogNamed("loop")}, {"COMMON.h", "; nothing of its own\n"}},
         3,
         Concatenated(Concatenated(WarningsWithout(), WarningsWithout()), WarningsWithout("WATCHDOG_SET"))},
        {"the rest of the file goes on",
         {{"OPTIONS_LOOP.a51", "#include <LOOP.h>\n#include <MISSING.h>\n" + WatchdogNamed("loop")}},
         2,
         Concatenated({"Open OPTIONS_MISSING.a51 Failed!!"}, WarningsWithout("WATCHDOG_SET"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChipFolder folder;
        for (const auto& [file, text] : c.files)
            folder.WriteChipFile(file, text);

        const ReadResult result = Read("LOOP");

        EXPECT_TRUE(result.opened);
        EXPECT_EQ(result.sink.ResetCount(), c.runs);
        EXPECT_EQ(result.sink.StatusLines(), c.status);
        EXPECT_EQ(result.sink.RecordText(CodeOptionGroup::Watchdog), "loop");
    }
}

TEST(ReadCodeOptions, IncludeChainsStopAtSixteenOpenFiles)
{
    ChipFolder folder;
    // Twenty files chain CHAIN1 to CHAIN21; only sixteen are opened, and the include in the
    // sixteenth is dropped without a failure line.
    for (int depth = 1; depth <= 20; ++depth) {
        const std::string next = "#include <CHAIN" + std::to_string(depth + 1) + ".h>\n";
        folder.WriteChipFile(wxString::Format("OPTIONS_CHAIN%d.a51", depth), next + WatchdogNamed(std::to_string(depth)));
    }

    const ReadResult result = Read("CHAIN1");

    EXPECT_EQ(result.sink.ResetCount(), 16);
    Labels deepestFirst;
    for (int depth = 16; depth >= 1; --depth)
        deepestFirst.emplace_back(CodeOptionGroup::Watchdog, wxString::Format("%d", depth));
    // Deepest first, because each file's includes run before its own groups.
    EXPECT_EQ(result.sink.Labels(), deepestFirst);
    for (const wxString& line : result.sink.StatusLines())
        EXPECT_FALSE(line.StartsWith("Open")) << line;
}

TEST(ReadCodeOptions, SecurityPageChipsTakeSecurityFromTheSecurityByte)
{
    struct Case {
        const char* chipName;
        const char* optionAddress;
        uint8_t securityByte;  // at 0x10000 + 0x0200
        const char* label;
    };
    // The listed QX8B3 chips take their security label from the security byte, 0xFF giving Disable
    // and any other value Enable, even with an unusable or absent option address; the lowercase
    // name and CHIPA use the annotation, "on" from byte 0x01 at 0x1FF1.
    const Case cases[] = {
        {"QX8B3109", "{0x1FF1}", 0xFF, "Disable"},
        {"QX8B3109", "{0x1FF1}", 0x00, "Enable"},
        {"QX8B3201", "{0x1FF1}", 0xFE, "Enable"},
        {"QX8B310", "{0x2000}", 0xFF, "Disable"},    // even with an address outside the ROM
        {"AQX8B320B", "", 0x7F, "Enable"},           // or none at all
        {"qx8b3109", "{0x1FF1}", 0xFF, "on"},        // the name test is case-sensitive
        {"CHIPA", "{0x1FF1}", 0xFF, "on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chipName);
        ChipFolder folder;
        folder.WriteChipFile(wxString("OPTIONS_") + c.chipName + ".a51",
                             std::string("; <o> Security <0x00=> off <0x01=> on\nSECURITY_SET EQU 0 ; ") +
                                 c.optionAddress + "\n");

        // The security address "0x0200" puts the security byte at 0x10000 + 0x200 = 0x10200.
        const ReadResult result = Read(c.chipName, {{0x1FF1, 0x01}, {0x10200, c.securityByte}}, "0x0200");

        EXPECT_EQ(result.sink.Labels(), (Labels{{CodeOptionGroup::Security, c.label}}));
    }
}

TEST(SecurityByteLabel, ReadsTheByteAboveTheRomAtTheCodeSecurityAddress)
{
    struct Case {
        const char* addressText;
        uint64_t address;
    };
    // The text is read as hex, with or without 0x or 0X, and added to 0x10000; empty or non-hex
    // text gives offset 0, e.g. "1F0" gives 0x101F0.
    const Case cases[] = {
        {"", 0x10000}, {"0x0200", 0x10200}, {"1F0", 0x101F0}, {"0XFFFF", 0x1FFFF}, {"none", 0x10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addressText);
        CodeOptionContext context;
        context.codeSecurityAddress = c.addressText;
        uint64_t protectedAddress = c.address;
        context.imageByte = [&protectedAddress](uint64_t address) {
            return address == protectedAddress ? uint8_t(0xFF) : uint8_t(0x00);
        };
        EXPECT_EQ(SecurityByteLabel(context), "Disable");
        // The read address now holds 0x00, which reads as Enable.
        protectedAddress = c.address + 1;
        EXPECT_EQ(SecurityByteLabel(context), "Enable");
    }
}

TEST(ReadCodeOptions, DecodesIncludeFilesAndDropsLineBreaks)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* label;
    };
    const std::string option = "WATCHDOG_SET EQU 0 ; {0x0}";
    // A byte-order mark is skipped, bytes that are not valid UTF-8 are read as a single-byte code
    // page, and CR LF, LF or CR each end a line; a blank line between annotation and option line
    // breaks the pairing, leaving N/A.
    const Case cases[] = {
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" "0xFF=> caf\xC3\xA9\n" + option, "caf\u00e9"},
        {"UTF-8", "; <0xFF=> caf\xC3\xA9\n" + option, "caf\u00e9"},
        {"single-byte", "; <0xFF=> caf\xE9\n" + option, "caf\u00e9"},
        {"CR LF", "; <0xFF=> on \r\n" + option + "\r\n", "on "},
        {"LF", "; <0xFF=> on \n" + option + "\n", "on "},
        {"CR", "; <0xFF=> on \r" + option + "\r", "on "},
        {"blank lines kept", "; <0xFF=> on\n\n" + option, "N/A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChipFolder folder;
        folder.WriteChipFile("OPTIONS_CHIPA.a51", c.bytes);

        const ReadResult result = Read("CHIPA");

        // FromUTF8, because the expected label's literal is held as UTF-8 bytes.
        EXPECT_EQ(result.sink.RecordText(CodeOptionGroup::Watchdog), wxString::FromUTF8(c.label));
    }
}
