/*
 * Checks how the M0 form model reads its chip catalogue at startup. It covers which entry is
 * selected with and without a /Chip argument, and the ROM, boot and security values copied into
 * the chip record. It also covers how rereading a record keeps or refills the code-security list
 * and turns boot code off. Catalogue builds any number of generated entries, and the sections
 * string gives extra keys only to entries 30, 31 and 32. Start writes the catalogue, sets the
 * command line and runs Startup, returning the shared model so a test can change controls and call
 * ReadChipRecord again.
 */
#include "FakePlatform.h"
#include "M0FormModel.h"
#include "TempDir.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <wx/log.h>

#include <string>

namespace {

// A catalogue of count chips named QX32A100, QX32A101, ...; sections give the keys of some.
std::string Catalogue(int count, const std::string& sections)
{
    std::string text = "[ChipList]\r\nCount=" + std::to_string(count) + "\r\n";
    for (int n = 0; n < count; ++n) {
        const std::string name = "QX32A" + std::to_string(100 + n);
        // Entry n gets the hex ROM size 0x(n+1)0000, so entry 1 has 0x20000 and entry 30 has
        // 0x310000.
        text += "Chip" + std::to_string(n) + "=" + name + ", " + name + ", 0x" + std::to_string(n + 1) + "0000\r\n";
    }
    return text + sections;
}

const std::string sections =
    "[QX32A130]\r\nSecurityLevel=CS0, CS1 CS2\r\nCodeSecurity_Address=0x1FFFF000\r\nBootSize=0x800\r\n"
    "[QX32A131]\r\nSecurityLevel=CS0\r\n"
    "[QX32A132]\r\nUserBootMode=1\r\nBootSize=0xE00\r\nFillPattern=0\r\nDataBit=16\r\n";

class M0Startup : public testing::Test {
protected:
    M0Startup() : m_cwd(m_dir.Path()) {}

    // The default command line is only a program path with no /Chip argument.
    M0FormModel& Start(const std::string& catalogue, const wxString& commandLine = "/suite/Form Builder M0")
    {
        m_dir.Write("ChipInfo.ini", catalogue);
        m_platform.commandLine = commandLine;
        m_model.Startup();
        return m_model;
    }

    TempDir m_dir;
    ScopedCurrentDirectory m_cwd;
    FakePlatform m_platform;
    M0FormModel m_model{m_platform};
};

} // namespace

TEST_F(M0Startup, WithoutArgumentsSelectsEntryThirtyAndFillsItsSecurityLevels)
{
    const M0FormModel& model = Start(Catalogue(34, sections));
    // Without /Chip the model selects index 30, so the catalogue needs at least 31 entries.
    EXPECT_EQ(model.chipName.selection, 30);
    EXPECT_EQ(model.chipName.text, "QX32A130");
    EXPECT_TRUE(model.chipName.enabled);
    EXPECT_EQ(model.packageName.text, "QX32A130");
    // The SecurityLevel value separates levels by a comma, a space or both.
    EXPECT_EQ(model.codeSecurity.items, (std::vector<wxString>{"CS0", "CS1", "CS2"}));
    EXPECT_EQ(model.codeSecurity.selection, 0);

    const ChipRecord& record = model.Record();
    EXPECT_EQ(record.romSize, 0x310000u);
    EXPECT_EQ(record.securityLevel, "CS0");
    EXPECT_EQ(record.codeSecurityAddress, "0x1FFFF000");
    EXPECT_EQ(record.bootSize, 0x800u);
    // With no DataBit key, the data width is 32.
    EXPECT_EQ(record.dataWidth, 32u);
    EXPECT_TRUE(model.bootYes.enabled);
    EXPECT_FALSE(model.checksum.editable);
    EXPECT_TRUE(model.romYes.selected);
    EXPECT_TRUE(model.romNo.enabled);
}

TEST_F(M0Startup, FewerThanThirtyOneEntriesLeaveNoChipSelected)
{
    const M0FormModel& model = Start(Catalogue(30, ""));
    EXPECT_EQ(model.chipName.selection, -1);
    EXPECT_EQ(model.chipName.text, "");
    EXPECT_EQ(model.packageName.text, "");
    EXPECT_EQ(model.Record().romSize, 0u);
    EXPECT_EQ(model.Record().securityLevel, "");
    // With no chip selected, the list falls back to four levels.
    EXPECT_EQ(model.codeSecurity.items, (std::vector<wxString>{"CS0", "CS1", "CS2", "CS3"}));
}

TEST_F(M0Startup, CodeSecurityChoiceIsKeptForTheSameChipAndRefilledForAnother)
{
    M0FormModel& model = Start(Catalogue(34, sections));
    model.codeSecurity.selection = 1;
    // Rereading the same chip keeps both the chosen level and the list.
    model.ReadChipRecord();
    EXPECT_EQ(model.codeSecurity.selection, 1);
    EXPECT_EQ(model.codeSecurity.items.size(), 3u);

    model.chipName.selection = 31;
    model.chipName.text = "QX32A131";
    model.ReadChipRecord();
    EXPECT_EQ(model.codeSecurity.items, (std::vector<wxString>{"CS0"}));
    EXPECT_EQ(model.codeSecurity.selection, 0);
    EXPECT_EQ(model.Record().securityLevel, "CS0");
}

TEST_F(M0Startup, CommandLineChipIsReadWithItsBootSettings)
{
    // The chip name is matched without regard to case, while the package name keeps the text as
    // typed.
    const M0FormModel& model = Start(Catalogue(34, sections), "fb /Chip:qx32a101 /Product:4");
    EXPECT_EQ(model.chipName.selection, 1);
    EXPECT_FALSE(model.chipName.enabled);
    EXPECT_EQ(model.packageName.text, "qx32a101");
    EXPECT_EQ(model.Record().romSize, 0x20000u);
    // QX32A101 has no section here, so its boot size is 0 and boot code cannot be chosen.
    EXPECT_EQ(model.Record().bootSize, 0u);
    EXPECT_FALSE(model.bootYes.enabled);
    EXPECT_EQ(model.codeSecurity.items, (std::vector<wxString>{"CS0"}));
    EXPECT_EQ(model.Record().product, "4");
}

TEST_F(M0Startup, UserBootModeChipOffersNoBlankImage)
{
    // QX32A132 sets UserBootMode, FillPattern and DataBit. In user boot mode, Customer ROM code No
    // is disabled and Yes stays selected.
    const M0FormModel& model = Start(Catalogue(34, sections), "fb /Chip:QX32A132");
    EXPECT_TRUE(model.Record().userBootMode);
    EXPECT_EQ(model.Record().fillPattern, 0u);
    EXPECT_EQ(model.Record().dataWidth, 16u);
    EXPECT_TRUE(model.romYes.selected);
    EXPECT_FALSE(model.romNo.selected);
    EXPECT_FALSE(model.romNo.enabled);
    EXPECT_TRUE(model.hexFile.buttonEnabled);
}

TEST_F(M0Startup, BootSizeZeroTurnsASelectedBootCodeOff)
{
    M0FormModel& model = Start(Catalogue(34, sections));
    model.bootYes.selected = true;
    model.bootNo.selected = false;
    model.bootHexFile.buttonEnabled = true;
    model.bootHexFile.text = "/fw/boot.hex";
    model.bootChecksum.text = "0x1234";

    model.chipName.selection = 31;
    model.chipName.text = "QX32A131";
    // QX32A131 has no BootSize, so rereading its record must undo the boot selection, file and
    // checksum set above.
    model.ReadChipRecord();
    EXPECT_FALSE(model.bootYes.enabled);
    EXPECT_FALSE(model.bootYes.selected);
    EXPECT_TRUE(model.bootNo.selected);
    EXPECT_FALSE(model.bootHexFile.buttonEnabled);
    EXPECT_EQ(model.bootHexFile.text, "");
    EXPECT_EQ(model.bootChecksum.text, "");
}

TEST(M0Catalogue, MissingCatalogueReportsTheChipCount)
{
    TempDir dir;
    ScopedCurrentDirectory cwd(dir.Path());
    FakePlatform platform;
    M0FormModel model(platform);
    // Silences the wx log messages raised when the file cannot be opened.
    wxLogNull noToolkitLog;
    model.ReadChipCatalogue("ChipInfo.ini");
    // The status box holds only the count message, and the chip list stays empty.
    EXPECT_EQ(model.Status().Lines(), std::vector<wxString>{"Get Chip Count Failed."});
    EXPECT_TRUE(model.chipName.items.empty());
}

TEST(M0Window, HeightFollowsTheScreenResolution)
{
    EXPECT_EQ(M0FormModel::InitialWindowHeight(96), 900);
    EXPECT_EQ(M0FormModel::InitialWindowHeight(120), 990);
}
