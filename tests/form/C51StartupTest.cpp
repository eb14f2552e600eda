/*
 * Covers C51FormModel.Startup and the catalogue reading behind it. That means parsing the chip
 * list and choosing the first chip or the one named on the command line. It also means reading
 * each chip's record with C number rules, and setting the first control states and title from the
 * settings file. Each test writes its own files into a temporary current folder, then calls Start,
 * which sets the fake platform's command line first because Startup reads it. Later tests call
 * ReadChipRecord, ReadBootSettings and ApplySecurityPageSettings directly to check each step
 * alone.
 */
#include "C51FormModel.h"
#include "FakePlatform.h"
#include "TempDir.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <wx/log.h>

namespace {

// The entries mix spacing after commas, and one gives a size without 0x. The second field names
// the section read for the chip, and the last entry's section holds values that are not numbers.
const char* const catalogue =
    "[ChipList]\r\n"
    "Count=4\r\n"
    "Chip0=QX8A2201, QX8A2201, 0x2000\r\n"
    "Chip1=QX8A4401,QX8A4401,4000\r\n"
    "Chip2=QX8B3109, QX8B3109, 0x8000\r\n"
    "Chip3=QX8A6601, BADVALUES, 0x1000\r\n"
    "[QX8A2201]\r\nFillPattern=0x00\r\nCS2_LimitStart=0x1E00\r\n"
    "[QX8A4401]\r\nFillPattern=0377\r\nDataBit=16\r\nCS2_LimitEnd=0x3FDF\r\n"
    "[QX8B3109]\r\nCodeSecurity_Address=0x0100\r\nPageSize=0x0200\r\nBootSize=0x400\r\n"
    "[BADVALUES]\r\nFillPattern=FF\r\nDataBit=wide\r\n";

// Title and version for the about box, and a mark length limit of 12 that differs from the
// built-in 30.
const char* const settings = "[General]\r\nTitle=Order Generator\r\nVersion=V2.0\r\nMaxMarkLength=12\r\n";

class C51Startup : public testing::Test {
protected:
    C51Startup() : m_cwd(m_dir.Path()) {}

    // Passing nullptr leaves that file out, for tests of a missing catalogue or settings file.
    void WriteFiles(const char* catalogueText = catalogue, const char* settingsText = settings)
    {
        if (catalogueText)
            m_dir.Write("ChipInfo.ini", catalogueText);
        if (settingsText)
            m_dir.Write("QXC51ApprovalFormGenerator.ini", settingsText);
    }

    // The command line must be set before Startup, which reads it.
    C51FormModel& Start(const wxString& commandLine = "/suite/Form Builder C51")
    {
        m_platform.commandLine = commandLine;
        m_model.Startup();
        return m_model;
    }

    TempDir m_dir;
    ScopedCurrentDirectory m_cwd;
    FakePlatform m_platform;
    C51FormModel m_model{m_platform};
};

} // namespace

TEST_F(C51Startup, WithoutArgumentsSelectsTheFirstChipAndReadsItsRecord)
{
    WriteFiles();
    const C51FormModel& model = Start();

    EXPECT_EQ(model.chipName.items, (std::vector<wxString>{"QX8A2201", "QX8A4401", "QX8B3109", "QX8A6601"}));
    EXPECT_EQ(model.chipName.selection, 0);
    EXPECT_EQ(model.chipName.text, "QX8A2201");
    EXPECT_TRUE(model.chipName.enabled);
    EXPECT_EQ(model.packageName.text, "QX8A2201");
    EXPECT_EQ(model.CurrentChipName(), "QX8A2201");

    const ChipRecord& record = model.Record();
    // With no chip on the command line, the first entry is chosen. Its section supplies fill
    // pattern 0 and the CS2 start of 0x1E00. Width 8 and the CS2 end are not in the section. The
    // product stays "0", and the record's chip name stays empty until security-page settings are
    // applied.
    EXPECT_EQ(record.romSize, 0x2000u);
    EXPECT_EQ(record.fillPattern, 0u);
    EXPECT_EQ(record.dataWidth, 8u);
    EXPECT_EQ(record.cs2LimitStart, 0x1E00u);
    EXPECT_EQ(record.cs2LimitEnd, 0x1FDFu);
    EXPECT_EQ(record.product, "0");
    EXPECT_EQ(record.chipName, "");
    EXPECT_FALSE(model.bootGroup.visible);
}

TEST_F(C51Startup, DefaultSecurityPageChipShowsTheBootGroup)
{
    // The catalogue has no section for this chip, yet the boot group shows. Together with the
    // unknown command-line chip below, this shows visibility follows the chip name and not
    // catalogue settings.
    WriteFiles("[ChipList]\r\nCount=1\r\nChip0=QX8B3109, QX8B3109, 0x8000\r\n");
    EXPECT_TRUE(Start().bootGroup.visible);
}

TEST_F(C51Startup, SetsTheStartStatesOfTheControls)
{
    WriteFiles();
    const C51FormModel& model = Start();

    // First states: the path fields take no typing, the checksum is editable but disabled, the
    // package name is tied to the chip, and generate waits for a valid form.
    EXPECT_FALSE(model.hexFile.textEditable);
    EXPECT_FALSE(model.bootHexFile.textEditable);
    EXPECT_FALSE(model.packageMark.editable);
    EXPECT_FALSE(model.packageName.editable);
    EXPECT_FALSE(model.bootChecksum.editable);
    EXPECT_TRUE(model.checksum.editable);
    EXPECT_FALSE(model.checksum.enabled);
    EXPECT_TRUE(model.chipIsSame.checked);
    EXPECT_FALSE(model.chipIsSame.enabled);
    EXPECT_FALSE(model.bootHexFile.buttonEnabled);
    EXPECT_FALSE(model.markNotes.visible);
    EXPECT_FALSE(model.generate.enabled);
    EXPECT_EQ(model.windowTitle, "Order Generator");
    EXPECT_EQ(model.AboutName(), "Order Generator");
    EXPECT_EQ(model.AboutVersion(), "V2.0");
    EXPECT_EQ(model.MaxMarkLength(), 12);
    EXPECT_FALSE(model.RestoresLastOptions());
}

TEST_F(C51Startup, MissingSettingsFileKeepsTheBuiltInTitleAndEmptyAbout)
{
    WriteFiles(catalogue, nullptr);
    const C51FormModel& model = Start();
    // Without the settings file, the built-in title and a mark limit of 30 apply, and the about
    // texts are empty.
    EXPECT_EQ(model.windowTitle, "Quarn 8-bit MCU Chip Order Form Generator");
    EXPECT_EQ(model.AboutName(), "");
    EXPECT_EQ(model.AboutVersion(), "");
    EXPECT_EQ(model.MaxMarkLength(), 30);
}

TEST_F(C51Startup, MissingOrEmptyCatalogueLeavesTheListEmpty)
{
    // Three ways to end up with no chips: no catalogue file, a count of zero, and no ChipList
    // section. Each case gets its own folder and model so none sees another's file.
    for (const char* text : {static_cast<const char*>(nullptr), "[ChipList]\r\nCount=0\r\n", "[Other]\r\n"}) {
        SCOPED_TRACE(text ? text : "no file");
        TempDir dir;
        ScopedCurrentDirectory cwd(dir.Path());
        if (text)
            dir.Write("ChipInfo.ini", text);
        FakePlatform platform;
        C51FormModel model(platform);
        // Keeps wxWidgets log messages from these startups out of the test output.
        wxLogNull noToolkitLog;
        model.Startup();
        EXPECT_TRUE(model.chipName.items.empty());
        // -1 marks no selection, and the record keeps zero values.
        EXPECT_EQ(model.chipName.selection, -1);
        EXPECT_EQ(model.chipName.text, "");
        EXPECT_EQ(model.packageName.text, "");
        EXPECT_EQ(model.Record().romSize, 0u);
    }
}

TEST_F(C51Startup, CountBeyondTheEntriesGivesEmptyItems)
{
    // Count sets the list length: a missing ChipN key still yields an entry, with empty text.
    WriteFiles("[ChipList]\r\nCount=3\r\nChip0=QX8A2201, QX8A2201, 0x2000\r\n");
    const C51FormModel& model = Start();
    EXPECT_EQ(model.chipName.items, (std::vector<wxString>{"QX8A2201", "", ""}));
}

TEST_F(C51Startup, CommandLineChipIsSelectedIgnoringCaseAndKeptAsTyped)
{
    WriteFiles();
    const C51FormModel& model = Start("/suite/fb /Chip:qx8a4401 /Product:Remote Control");
    // The /Chip: value matches entry 1 ignoring case. The list shows the catalogue spelling and is
    // locked, while the package and current names keep the lower-case text. The /Product: value
    // reaches the record with its space.
    EXPECT_EQ(model.chipName.selection, 1);
    EXPECT_EQ(model.chipName.text, "QX8A4401");
    EXPECT_FALSE(model.chipName.enabled);
    EXPECT_EQ(model.packageName.text, "qx8a4401");
    EXPECT_EQ(model.CurrentChipName(), "qx8a4401");
    EXPECT_FALSE(model.bootGroup.visible);
    EXPECT_EQ(model.Record().product, "Remote Control");
    // The record keeps the default entry's values until a chip or file is chosen.
    EXPECT_EQ(model.Record().romSize, 0x2000u);
}

TEST_F(C51Startup, CommandLineSecurityPageChipShowsTheBootGroup)
{
    WriteFiles();
    C51FormModel& model = Start("fb /Chip:QX8B3109");
    // A security-page chip named on the command line shows the boot group and, as when picked,
    // leaves the security field empty with Enable in the record. Without /Product:, the default
    // "0" remains.
    EXPECT_TRUE(model.bootGroup.visible);
    EXPECT_EQ(model.security.text, "");
    EXPECT_EQ(model.Record().securityLevel, "Enable");
    EXPECT_EQ(model.chipName.selection, 2);
    EXPECT_EQ(model.Record().product, "0");
}

TEST_F(C51Startup, UnknownCommandLineChipKeepsTheSelectionButFollowsTheText)
{
    WriteFiles();
    const C51FormModel& model = Start("fb /Chip:QX8B3209X /Product:7");
    // A name missing from the catalogue leaves the selection and list text on the first entry. The
    // package name and current chip name follow the command line.
    EXPECT_EQ(model.chipName.selection, 0);
    EXPECT_EQ(model.chipName.text, "QX8A2201");
    EXPECT_FALSE(model.chipName.enabled);
    EXPECT_EQ(model.packageName.text, "QX8B3209X");
    EXPECT_EQ(model.CurrentChipName(), "QX8B3209X");
    EXPECT_TRUE(model.bootGroup.visible);
    EXPECT_EQ(model.Record().product, "7");
}

TEST_F(C51Startup, ChipRecordFollowsCNumberRulesAndKeepsValuesThatAreNoNumbers)
{
    WriteFiles();
    C51FormModel& model = Start();

    model.chipName.selection = 1;
    model.ReadChipRecord();
    EXPECT_EQ(model.Record().romSize, 0x4000u);
    // The section's fill pattern 0377 has a leading zero, so it is read as octal: 3*64 + 7*8 + 7 =
    // 255.
    EXPECT_EQ(model.Record().fillPattern, 255u);
    EXPECT_EQ(model.Record().dataWidth, 16u);
    EXPECT_EQ(model.Record().cs2LimitStart, 0x1F00u);
    EXPECT_EQ(model.Record().cs2LimitEnd, 0x3FDFu);

    model.chipName.selection = 3;
    // FF has no 0x prefix and "wide" is no number. So fill pattern and width keep the values read
    // for the previous entry, 255 and 16, instead of being reset.
    model.ReadChipRecord();
    EXPECT_EQ(model.CatalogueSection(), "BADVALUES");
    EXPECT_EQ(model.Record().fillPattern, 255u) << "FF is no C number";
    EXPECT_EQ(model.Record().dataWidth, 16u);
}

TEST_F(C51Startup, DataWidthDefaultsDifferForChipAndBootSettings)
{
    WriteFiles();
    C51FormModel& model = Start();
    EXPECT_EQ(model.Record().dataWidth, 8u);
    // Boot settings read the width with a default of 32, where the chip record uses 8. This chip's
    // section has no BootSize, so the boot size is 0.
    model.ReadBootSettings();
    EXPECT_EQ(model.Record().dataWidth, 32u);
    EXPECT_EQ(model.Record().bootSize, 0u);
}

TEST_F(C51Startup, EntryWithoutSectionKeepsThePreviousSection)
{
    // Chip0 has only a name, so its section comes out empty and its ROM size stays 0. After Chip1
    // has been read, reading Chip0 again keeps S2: an entry without a section field does not reset
    // the stored section.
    WriteFiles("[ChipList]\r\nCount=2\r\nChip0=QX8A2201\r\nChip1=QX8A2202, S2, 0x1000\r\n");
    C51FormModel& model = Start();
    EXPECT_EQ(model.CurrentChipName(), "QX8A2201");
    EXPECT_EQ(model.CatalogueSection(), "");
    EXPECT_EQ(model.Record().romSize, 0u);

    model.chipName.selection = 1;
    model.ReadChipRecord();
    model.chipName.selection = 0;
    model.ReadChipRecord();
    EXPECT_EQ(model.CurrentChipName(), "QX8A2201");
    EXPECT_EQ(model.CatalogueSection(), "S2");
}

TEST_F(C51Startup, SecurityPageSettingsFollowTheListText)
{
    WriteFiles();
    C51FormModel& model = Start();
    model.chipName.selection = 2;
    model.chipName.text = "QX8B3109";
    model.ReadChipRecord();
    // Entry 2's section supplies the code security address and page size, kept as text, and the
    // record's chip name comes from the list text. Switching back to a chip without those keys
    // sets both to 0x0000 and hides the boot group.
    model.ApplySecurityPageSettings();
    EXPECT_TRUE(model.bootGroup.visible);
    EXPECT_TRUE(model.layoutRequested);
    EXPECT_EQ(model.Record().chipName, "QX8B3109");
    EXPECT_EQ(model.Record().codeSecurityAddress, "0x0100");
    EXPECT_EQ(model.Record().pageSize, "0x0200");

    model.chipName.selection = 0;
    model.chipName.text = "QX8A2201";
    model.ReadChipRecord();
    model.ApplySecurityPageSettings();
    EXPECT_FALSE(model.bootGroup.visible);
    EXPECT_EQ(model.Record().codeSecurityAddress, "0x0000");
    EXPECT_EQ(model.Record().pageSize, "0x0000");
}

TEST_F(C51Startup, ChipIsSameTiesThePackageNameToTheChip)
{
    WriteFiles();
    C51FormModel& model = Start();
    model.chipIsSame.checked = false;
    // Unchecking lets the package name be edited. Checking again overwrites the custom text with
    // the chip name and locks the field.
    model.OnChipIsSameClicked();
    EXPECT_TRUE(model.packageName.editable);
    model.packageName.text = "My Package";
    model.chipIsSame.checked = true;
    model.OnChipIsSameClicked();
    EXPECT_FALSE(model.packageName.editable);
    EXPECT_EQ(model.packageName.text, "QX8A2201");
}

TEST_F(C51Startup, CancelClosesTheWindow)
{
    WriteFiles();
    C51FormModel& model = Start();
    // Cancel only raises closeRequested; closing is left to the window.
    model.OnCancelClick();
    EXPECT_TRUE(model.closeRequested);
}
