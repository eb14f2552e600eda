/*
 * Checks that the C51 and M0 form models save their last entries to RecentHistory.ini when
 * cancelled, and restore them at the next Startup. Each test works in a fresh temporary current
 * directory. The fixture writes a two-chip catalogue with 0x10-byte ROMs and turns the
 * RecentHistory setting on. Tests then write a saved-options file, build a model on the fake
 * platform, call Startup and compare the control states or the bytes written. Entries are read and
 * saved only while the setting is 1, and the M0 tests write their own catalogue and settings file.
 */
#include "C51FormModel.h"
#include "FakePlatform.h"
#include "HexText.h"
#include "M0FormModel.h"
#include "TempDir.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

namespace {

class LastOptions : public testing::Test {
protected:
    // m_dir must be declared before m_cwd, because members are built in declaration order and the
    // current-directory guard takes the temporary folder's path.
    LastOptions() : m_cwd(m_dir.Path())
    {
        m_dir.Write("ChipInfo.ini", "[ChipList]\r\nCount=2\r\nChip0=QX8A2201, QX8A2201, 0x10\r\n"
                                    "Chip1=QX8B3109, QX8B3109, 0x10\r\n");
        Settings(true);
    }

    // Rewrites the C51 settings file that Startup reads, so a test that turns history off calls
    // this before building the model.
    void Settings(bool recentHistory)
    {
        m_dir.Write("QXC51ApprovalFormGenerator.ini",
                    std::string("[General]\r\nRecentHistory=") + (recentHistory ? "1" : "0") + "\r\n");
    }

    TempDir m_dir;
    ScopedCurrentDirectory m_cwd;
    FakePlatform m_platform;
};

} // namespace

TEST_F(LastOptions, CancelWritesEveryEntryInOrder)
{
    C51FormModel model(m_platform);
    model.Startup();
    model.company.text = "  Acme \"Ltd\"";
    model.packageMark.text = "A\nB\nDate code";
    model.remark.text = "C:\\orders\\x";
    model.OnCancelClick();
    EXPECT_TRUE(model.closeRequested);
    // Keys are written in a fixed order whether or not they were set. A value with leading spaces
    // or quotes is wrapped in quotes with its inner quotes escaped, line breaks become \n and each
    // backslash is doubled. PackageName holds the chip name because the package follows the chip.
    EXPECT_EQ(ReadFileBytes("RecentHistory.ini"),
              "[LastOption]\r\nChipOption=0\r\nFileName=\r\nBootFileFullName=\r\nCompany=\"  Acme \\\"Ltd\\\"\"\r\n"
              "CodeNumber=\r\nPackageName=QX8A2201\r\nChipIsSame=1\r\nCustomerBoot=0\r\nUniqueCodeOption=0\r\n"
              "PackageMark=0\r\nFormText=A\\nB\\nDate code\r\nRemark=C:\\\\orders\\\\x\r\n");
}

TEST_F(LastOptions, NextStartRestoresTheEntries)
{
    const wxString firmware = m_dir.Write("fw.hex", DataLine(0, {1, 2}) + kEndOfFileLine);
    m_dir.Write("RecentHistory.ini",
                "[LastOption]\r\nChipOption=1\r\nFileName=" + firmware.ToStdString() +
                    "\r\nCompany=Acme\r\nCodeNumber=AB12\r\nPackageName=Ignored\r\nChipIsSame=1\r\n"
                    "UniqueCodeOption=1\r\nPackageMark=1\r\nFormText=L1\\nL2\\nDate code\r\nRemark=r\r\n"
                    "CustomerBoot=0\r\nBootFileFullName=" + firmware.ToStdString() + "\r\n");
    C51FormModel model(m_platform);
    model.Startup();
    EXPECT_EQ(model.chipName.selection, 1);
    // The saved PackageName is not used: with ChipIsSame=1 the package follows chip 1.
    EXPECT_EQ(model.packageName.text, "QX8B3109");
    EXPECT_TRUE(model.bootGroup.visible);
    EXPECT_EQ(model.hexFile.text, firmware);
    EXPECT_EQ(model.Record().hexFile, firmware);
    EXPECT_EQ(model.checksum.text, "0x0DF5"); // 14 fill bytes and 1 + 2
    EXPECT_EQ(model.company.text, "Acme");
    EXPECT_EQ(model.codeNumber.text, "AB12");
    EXPECT_TRUE(model.uniqueYes.selected);
    EXPECT_TRUE(model.customerForm.selected);
    EXPECT_FALSE(model.quarnForm.selected);
    EXPECT_TRUE(model.packageMark.editable);
    EXPECT_EQ(model.packageMark.text, "L1\nL2\nDate code");
    EXPECT_EQ(model.remark.text, "r");
    // BootFileFullName names a real file, but CustomerBoot=0 keeps the boot file empty and its
    // button disabled.
    EXPECT_TRUE(model.bootNo.selected);
    EXPECT_EQ(model.bootHexFile.text, "");
    EXPECT_FALSE(model.bootHexFile.buttonEnabled);
    // With no Version in a [General] section, the record gets V1.00.
    EXPECT_EQ(model.Record().version, "V1.00");
}

TEST_F(LastOptions, FirmwareLargerThanTheRomIsReported)
{
    // Data at address 0x20 lies past the 0x10-byte ROM, so the restored file fails the size check
    // and Generate stays disabled.
    const wxString firmware = m_dir.Write("big.hex", DataLine(0x20, {1}) + kEndOfFileLine);
    m_dir.Write("RecentHistory.ini", "[LastOption]\r\nFileName=" + firmware.ToStdString() + "\r\n");
    C51FormModel model(m_platform);
    model.Startup();
    EXPECT_NE(model.Status().Text().find("File Size is Error!"), wxString::npos);
    EXPECT_FALSE(model.generate.enabled);
}

TEST_F(LastOptions, SwitchedOffNeitherReadsNorWrites)
{
    Settings(false);
    m_dir.Write("RecentHistory.ini", "[LastOption]\r\nCompany=Old\r\n");
    C51FormModel model(m_platform);
    model.Startup();
    EXPECT_EQ(model.company.text, "");
    model.company.text = "New";
    model.OnCancelClick();
    // The file is compared byte for byte, so any rewrite would fail the test, even one of the same
    // entry.
    EXPECT_EQ(ReadFileBytes("RecentHistory.ini"), "[LastOption]\r\nCompany=Old\r\n");
}

TEST_F(LastOptions, M0RestoresCodeSecurityAndVersion)
{
    m_dir.Write("ChipInfo.ini", "[ChipList]\r\nCount=1\r\nChip0=QX32A101, QX32A101, 0x10\r\n"
                                "[QX32A101]\r\nSecurityLevel=CS0 CS1 CS2\r\n");
    m_dir.Write("QX32ApprovalFormGenerator.ini", "[General]\r\nRecentHistory=1\r\n");
    // Version comes from the [General] section of the history file, not from the catalogue.
    m_dir.Write("RecentHistory.ini", "[General]\r\nVersion=V3.1\r\n[LastOption]\r\nChipOption=0\r\n"
                                     "SecurityCodeOption=2\r\nCustomerRom=0\r\nUniqueCodeOption=1\r\n");
    M0FormModel model(m_platform);
    model.Startup();
    EXPECT_EQ(model.codeSecurity.selection, 2);
    EXPECT_EQ(model.Record().securityLevel, "CS2");
    EXPECT_EQ(model.Record().version, "V3.1");
    EXPECT_TRUE(model.romNo.selected);
    EXPECT_FALSE(model.hexFile.buttonEnabled);
    EXPECT_TRUE(model.uniqueYes.selected);

    model.OnCancelClick();
    const std::string saved = ReadFileBytes("RecentHistory.ini");
    // The rewrite keeps only the [LastOption] section, so the Version read at start is not written
    // back, and FormText is saved with its default text.
    EXPECT_EQ(saved, "[LastOption]\r\nChipOption=0\r\nPackageName=\r\nFileFullName=\r\nBootFileFullName=\r\n"
                     "Company=\r\nCodeNumber=\r\nSecurityCodeOption=2\r\nChipIsSame=0\r\nCustomerRom=0\r\n"
                     "CustomerBoot=0\r\nUniqueCodeOption=1\r\nPackageMark=0\r\nFormText=QUARN\\nProduct no.\\nDate code\r\n"
                     "Remark=\r\n");
}

TEST_F(LastOptions, M0ChecksumsFollowTheCommandLineChipAfterTheRestore)
{
    m_dir.Write("ChipInfo.ini", "[ChipList]\r\nCount=2\r\nChip0=QX32A101, QX32A101, 0x10\r\n"
                                "Chip1=QX32A102, QX32A102, 0x20\r\n");
    m_dir.Write("QX32ApprovalFormGenerator.ini", "[General]\r\nRecentHistory=1\r\n");
    const wxString firmware = m_dir.Write("fw.hex", DataLine(0, {1, 0}) + kEndOfFileLine);
    m_dir.Write("RecentHistory.ini", "[LastOption]\r\nChipOption=0\r\nCustomerRom=1\r\nFileFullName=" +
                                         firmware.ToStdString() + "\r\n");
    // The command-line chip overrides the restored ChipOption=0.
    m_platform.commandLine = "fb /Chip:QX32A102";
    M0FormModel model(m_platform);
    model.Startup();
    EXPECT_EQ(model.Record().romSize, 0x20u);
    // Chip 1's 0x20-byte ROM makes 16 words: the word 0x0001 plus 15 fill words of 0xFFFF. That
    // gives (1 + 15 × 0xFFFF) & 0xFFFF = 0xFFF2, whereas chip 0 would have given only 8 words.
    EXPECT_EQ(model.checksum.text, wxString::Format("0x%X", (1 + 15 * 0xFFFF) & 0xFFFF)); // 16 words
}
