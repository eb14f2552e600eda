/*
 * Checks the hexsum tool in two layers: argument parsing alone, and whole reports. For reports, a
 * fixture writes a chip catalogue and an options source into a temporary current folder, and tests
 * build firmware with the HexText helpers. Report parses the arguments and then calls
 * ReportFirmware, recording a failure with the error text if either step refuses.
 */
#include "HexText.h"
#include "HexsumOptions.h"
#include "HexsumReport.h"
#include "TempDir.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<wxString>;

// The error text is dropped because these tests look only at whether parsing succeeds.
std::optional<HexsumOptions> Parse(const Lines& arguments)
{
    wxString error;
    return ParseHexsumArguments(arguments, error);
}

} // namespace

TEST(HexsumArguments, AcceptTheUsageInAnyOrderAndRefuseEverythingElse)
{
    // Options may come in any order, and --boot with --c51 is accepted as long as --options is
    // absent.
    const auto boot = Parse({"--chip", "QX8B3109", "--boot", "fw.hex", "--c51"});
    ASSERT_TRUE(boot);
    EXPECT_TRUE(boot->c51);
    EXPECT_TRUE(boot->boot);
    EXPECT_EQ(boot->chip, "QX8B3109");
    EXPECT_EQ(boot->file, "fw.hex");

    // In order: nothing at all; no chip; no file; both variants; two files; an unknown option;
    // --options with --m0; --options with --boot; --chip as the last argument.
    const Lines refused[] = {
        {},
        {"--c51", "fw.hex"},
        {"--c51", "--chip", "A"},
        {"--c51", "--m0", "--chip", "A", "fw.hex"},
        {"--c51", "--chip", "A", "fw.hex", "other.hex"},
        {"--c51", "--chip", "A", "--verbose", "fw.hex"},
        {"--m0", "--chip", "A", "--options", "fw.hex"},
        {"--c51", "--chip", "A", "--boot", "--options", "fw.hex"},
        {"--c51", "fw.hex", "--chip"},
    };
    for (size_t i = 0; i < std::size(refused); ++i)
        EXPECT_FALSE(Parse(refused[i])) << "case " << i;
}

class HexsumReport : public testing::Test {
protected:
    HexsumReport() : m_cwd(m_dir.Path())
    {
        // The files are written into the current folder so the tool finds them by bare name. Write
        // creates the Chip folder itself.
        m_dir.Write("ChipInfo.ini",
                    "[ChipList]\r\nCount=2\r\nChip0=QX8A1000, QX8A1000, 0x1000\r\nChip1=QX32A101, QX32A101, 0x10\r\n"
                    "[QX8A1000]\r\nFillPattern=junk\r\n[QX32A101]\r\nBootSize=0x200\r\n");
        m_dir.Write("Chip/OPTIONS_QX8A1000.a51", "; <o> Clock <0x00=> IHRC <0x01=> Crystal \r\n"
                                                 "CLOCKSRC_SET EQU 0 ; {0x0FFB}\r\n");
    }

    Lines Report(const Lines& arguments)
    {
        wxString error;
        const auto options = ParseHexsumArguments(arguments, error);
        Lines lines;
        EXPECT_TRUE(options && ReportFirmware(*options, lines, error)) << error;
        return lines;
    }

    TempDir m_dir;
    ScopedCurrentDirectory m_cwd;
};

TEST_F(HexsumReport, C51MainFirmwareWithCodeOptions)
{
    const wxString firmware = m_dir.Write("fw.hex", DataLine(0x0FFB, {0x01}) + kEndOfFileLine);
    // (0x1000 - 1) * 0xFF + 1 = 0xFEF02, so the line expects 0xEF02. The expected data length
    // 0xFFC is one past the only written address, 0x0FFB.
    const uint32_t checksum = (0x1000 - 1) * 0xFF + 0x01;
    const Lines expected = {
        wxString::Format("checksum=0x%04X", checksum & 0xFFFF),
        "data_length=0xFFC",
        "option_word=0xEF01", // (0xFF * 16 + 0xFF) * 256 + 0x01, 16 bits
        "code_option=01FFFFFFFF",
        "high_clock_source=Crystal ",
        "security=",
        "watchdog=",
        "lvd=N/A",
        "high_fcpu=N/A",
        "reset_pin=N/A",
        "noise_filter=N/A",
        "status=Warning: Cannot Find SECURITY_SET",
        "status=Warning: Cannot Find WATCHDOG_SET",
        "status=Warning: Cannot Find LVDMODE_SET",
        "status=Warning: Cannot Find HIGHFCPU_SET",
        "status=Warning: Cannot Find RESETPIN_SET",
        "status=Warning: Cannot Find NOISEFILT_SET",
    };
    EXPECT_EQ(Report({"--c51", "--chip", "QX8A1000", "--options", firmware}), expected);
}

TEST_F(HexsumReport, M0BootCodeReportsItsPattern)
{
    std::vector<uint8_t> boot(0x200, 0);
    // The expected pattern is these last four bytes read as a little-endian word. The image length
    // 0x200 matches QX32A101's BootSize, and lines[0] is left unchecked.
    boot[0x1FC] = 0x88, boot[0x1FD] = 0x16, boot[0x1FE] = 0x71, boot[0x1FF] = 0x54;
    const wxString file = m_dir.Write("boot.hex", HexTextOfImage(boot));
    const Lines lines = Report({"--m0", "--chip", "QX32A101", "--boot", file});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "boot_data_length=0x200");
    EXPECT_EQ(lines[2], "boot_pattern=0x54711688");
}

TEST_F(HexsumReport, UnknownChipAndMissingPickerFileAreRefused)
{
    wxString error;
    Lines lines;
    HexsumOptions options;
    // QX8A10 is only a prefix of a listed chip name. QX32A101 is listed, but fw.hex was never
    // written in this folder. Neither refusal may add lines.
    options.chip = "QX8A10";
    options.file = "fw.hex";
    EXPECT_FALSE(ReportFirmware(options, lines, error));
    options.chip = "QX32A101";
    EXPECT_FALSE(ReportFirmware(options, lines, error));
    EXPECT_TRUE(lines.empty());
}

TEST_F(HexsumReport, LastOptionsOfAnEarlierSessionAreIgnored)
{
    // Restored, the same file would already be the picker's, and choosing it again would load
    // nothing: the security-page label would stay empty.
    m_dir.Write("ChipInfo.ini", "[ChipList]\r\nCount=1\r\nChip0=QX8B3109, QX8B3109, 0x100\r\n");
    m_dir.Write("QXC51ApprovalFormGenerator.ini", "[General]\r\nRecentHistory=1\r\n");
    const wxString firmware = m_dir.Write("fw.hex", DataLine(0, {1, 0}) + kEndOfFileLine);
    m_dir.Write("RecentHistory.ini", "[LastOption]\r\nFileName=" + firmware.ToStdString() + "\r\n");
    const Lines lines = Report({"--c51", "--chip", "QX8B3109", "--options", firmware});
    ASSERT_GT(lines.size(), 5u);
    // Index 5 is the security line, as in the C51 report above.
    EXPECT_EQ(lines[5], "security=Disable");
}
