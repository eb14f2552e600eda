/*
 * Drives the C51FormModel event handlers as the window would, inside a temporary current folder
 * holding a chip catalogue, a settings file and an option-byte description for one chip. The
 * fixture starts the model once. The hex-file dialog answers with whatever m_dialogAnswer holds,
 * so PickChip can choose a chip and a firmware in one step. Tests then read the field states and
 * the ChipRecord to check name completion, checksum and option decoding, boot file handling and
 * the form-type switch.
 */
#include "C51FormModel.h"
#include "FakePlatform.h"
#include "HexText.h"
#include "TempDir.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<wxString>;

// Four chips, of which only the last has its own section, holding security-page and boot settings;
// the tests use that chip to tell a security-page chip from the others.
const char* const catalogue =
    "[ChipList]\r\nCount=4\r\n"
    "Chip0=QX8A1000, QX8A1000, 0x1000\r\n"
    "Chip1=QX8A2201, QX8A2201, 0x2000\r\n"
    "Chip2=QX8A2202, QX8A2202, 0x2000\r\n"
    "Chip3=QX8B3109, QX8B3109, 0x8000\r\n"
    "[QX8B3109]\r\nCodeSecurity_Address=0x0000\r\nPageSize=0x0100\r\nBootSize=0x400\r\n";

// Option bytes in the last bytes of an 8 KB ROM.
const char* const options =
    "; <o.0..1> Clock <0x00=> IHRC <0x01=> Crystal <0x02=> RC \r\n"
    "CLOCKSRC_SET EQU 0x00 ; {0x1FFB}\r\n"
    "; <o> Security <0x00=> Disable<0x01=> Enable\r\n"
    "SECURITY_SET EQU 0x00 ; {0x1FFC}\r\n"
    "; <o.4..5> Watchdog <0x00=> On <0x03=> Off\r\n"
    "WATCHDOG_SET EQU 0x00 ; {0x1FFC}\r\n"
    "; <o.0..1> LVD <0x00=> 1.8V <0x03=> 2.4V\r\n"
    "LVDMODE_SET EQU 0x00 ; {0x1FFD}\r\n"
    "; <o.2..3> Fcpu <0x03=> Fhosc/1\r\n"
    "HIGHFCPU_SET EQU 0x00 ; {0x1FFD}\r\n"
    "; <o.7> Reset <0x01=> Reset Pin\r\n"
    "RESETPIN_SET EQU 0x00 ; {0x1FFD}\r\n"
    "; <o.6> Noise <0x01=> Enable\r\n"
    "NOISEFILT_SET EQU 0x00 ; {0x1FFD}\r\n";

class C51Handlers : public testing::Test {
protected:
    // Members are built in declaration order: the temporary folder exists before m_cwd switches
    // into it, and m_platform exists before the model that takes it.
    C51Handlers() : m_cwd(m_dir.Path())
    {
        m_dir.Write("ChipInfo.ini", catalogue);
        m_dir.Write("QXC51ApprovalFormGenerator.ini", "[General]\r\nMaxMarkLength=30\r\n");
        m_dir.Write("Chip/OPTIONS_QX8A2201.a51", options);
        // Installed before Startup so that any dialog the model opens reads the fixture's answer.
        // An empty answer acts as a cancelled dialog.
        m_model.SetHexFileDialog([this] { return m_dialogAnswer; });
        m_model.Startup();
    }

    // Sets the selection and the list text together, as a list pick would, then runs the selection
    // handler with the dialog primed to return dialogAnswer.
    void PickChip(int index, const wxString& dialogAnswer = wxString())
    {
        m_dialogAnswer = dialogAnswer;
        m_model.chipName.selection = index;
        m_model.chipName.text = m_model.chipName.items[index];
        m_model.OnChipNameSelected();
    }

    // Puts the caret at the end of the new text, as after typing, then calls the handler through a
    // member pointer, so one helper serves every text field.
    void Type(TextFieldState& field, void (FormModel::*handler)(), const wxString& text)
    {
        field.text = text;
        field.caret = static_cast<long>(text.length());
        (m_model.*handler)();
    }

    // Fills every entry except the firmware so that a valid firmware completes the form.
    void FillEntries()
    {
        Type(m_model.company, &FormModel::OnCompanyText, "Acme");
        Type(m_model.codeNumber, &FormModel::OnCodeNumberText, "AB12");
    }

    TempDir m_dir;
    ScopedCurrentDirectory m_cwd;
    FakePlatform m_platform;
    C51FormModel m_model{m_platform};
    wxString m_dialogAnswer;
};

} // namespace

TEST_F(C51Handlers, TypingCompletesTheFirstMatchingNameWithoutReadingTheRecord)
{
    // A typed prefix is completed to the first matching entry. The completed tail, characters 5 to
    // 8 after the five typed, is requested as the selection. The package name keeps the text as
    // typed.
    m_model.chipName.text = "qx8a2";
    m_model.OnChipNameText();
    EXPECT_EQ(m_model.chipName.text, "QX8A2201");
    EXPECT_EQ(m_model.chipName.selection, 1);
    ASSERT_TRUE(m_model.chipName.requestedRange);
    EXPECT_EQ(m_model.chipName.requestedRange->from, 5);
    EXPECT_EQ(m_model.chipName.requestedRange->to, 8);
    EXPECT_EQ(m_model.packageName.text, "qx8a2");
    EXPECT_EQ(m_model.Record().romSize, 0x1000u) << "still the default chip's record";
}

TEST_F(C51Handlers, TypingAWholeNameInLowerCaseSelectsAndReadsIt)
{
    // A whole name typed in lower case selects entry 3 and, unlike a prefix, reloads the record.
    // With no firmware chosen, the validation report starts with the hex-file message.
    m_model.chipName.text = "qx8b3109";
    m_model.OnChipNameText();
    EXPECT_EQ(m_model.chipName.selection, 3);
    EXPECT_EQ(m_model.Record().romSize, 0x8000u);
    EXPECT_TRUE(m_model.bootGroup.visible);
    EXPECT_EQ(m_model.packageName.text, "qx8b3109");
    EXPECT_EQ(m_model.Status().Lines().front(), "Hex File cannot be empty!");
}

TEST_F(C51Handlers, TypingAnUnknownNameReportsItFirst)
{
    // An unknown name heads the validation report and turns the generate button off.
    m_model.chipName.text = "ZZ";
    m_model.OnChipNameText();
    const Lines status = m_model.Status().Lines();
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.front(), "Invalid Chip Name!");
    EXPECT_FALSE(m_model.generate.enabled);
}

TEST_F(C51Handlers, PickingASecurityPageChipShowsTheBootGroupAndReadsNoOptions)
{
    // Picking entry 3 with the dialog cancelled leaves the security field empty while the record
    // holds Enable. The record's chip name is taken from the list, and no read failure is
    // reported.
    PickChip(3);
    EXPECT_TRUE(m_model.bootGroup.visible);
    EXPECT_TRUE(m_model.layoutRequested);
    EXPECT_EQ(m_model.security.text, "");
    EXPECT_EQ(m_model.Record().securityLevel, "Enable");
    EXPECT_EQ(m_model.Record().chipName, "QX8B3109");
    EXPECT_EQ(m_model.Status().Text().find("Failed!!"), wxString::npos);
}

TEST_F(C51Handlers, CancellingTheFileDialogKeepsTheFirmwareOfBefore)
{
    // Entry 1 is picked with a firmware, then entry 2 with the dialog cancelled. The checksum and
    // firmware path stay, while the ROM size follows the new chip.
    const wxString firmware = m_dir.Write("fw.hex", DataLine(0, {1, 2, 3, 4}) + kEndOfFileLine);
    PickChip(1, firmware);
    const wxString checksum = m_model.checksum.text;
    PickChip(2);
    EXPECT_EQ(m_model.checksum.text, checksum);
    EXPECT_EQ(m_model.Record().hexFile, firmware);
    EXPECT_EQ(m_model.hexFile.text, firmware);
    EXPECT_EQ(m_model.Record().romSize, 0x2000u);
}

TEST_F(C51Handlers, PickingAChipAndFirmwareShowsChecksumAndCodeOptions)
{
    // 0x1FFB: clock 1; 0x1FFC: security bit 1, watchdog bits 3; 0x1FFD: LVD 3, Fcpu 3, reset 1, noise 0.
    const wxString firmware = m_dir.Write("fw.hex", DataLine(0x1FFB, {0x01, 0x31, 0x8F}) + kEndOfFileLine);
    FillEntries();
    PickChip(1, firmware);

    // The 8 KB image has 0x2000 bytes. Three of them hold the option bytes, and the rest count as
    // 0xFF. So the sum is (0x2000 - 3) * 0xFF + 0x01 + 0x31 + 0x8F, shown as its low 16 bits in
    // four hex digits.
    const uint32_t expected = (0x2000 - 3) * 0xFF + 0x01 + 0x31 + 0x8F;
    EXPECT_EQ(m_model.checksum.text, wxString::Format("0x%04X", expected & 0xFFFF));
    EXPECT_EQ(m_model.Record().checksum, m_model.checksum.text);
    EXPECT_EQ(m_model.hexFile.text, firmware);
    ASSERT_TRUE(m_model.hexFile.requestedRange);
    EXPECT_EQ(m_model.hexFile.requestedRange->to, static_cast<long>(firmware.length()));
    // Texts come from the option file's choices. Bits 0..1 of 0x01 give Crystal, trailing space
    // included, and bits 4..5 of 0x31 give 3, which is Off. For 0x8F, bits 0..1 and bits 2..3 are
    // both 3, and bit 7 is 1. Bit 6 of 0x8F is 0, which has no listed choice, so the record shows
    // N/A.
    EXPECT_EQ(m_model.highClockSource.text, "Crystal ");
    EXPECT_EQ(m_model.security.text, "Enable");
    EXPECT_EQ(m_model.watchdog.text, "Off");
    EXPECT_EQ(m_model.Record().lvd, "2.4V");
    EXPECT_EQ(m_model.Record().highFcpu, "Fhosc/1");
    EXPECT_EQ(m_model.Record().resetPin, "Reset Pin");
    EXPECT_EQ(m_model.Record().noiseFilter, "N/A");
    EXPECT_TRUE(m_model.generate.enabled);
}

TEST_F(C51Handlers, FirmwareFileEndsWithTheValidationReport)
{
    const wxString firmware = m_dir.Write("fw.hex", DataLine(0x1FFB, {0x01, 0x31, 0x8F}) + kEndOfFileLine);
    PickChip(1);
    m_model.ChooseHexFile(firmware);
    EXPECT_EQ(m_model.Record().optionWord, 0x2101); // (0x8F * 16 + 0x31) * 256 + 0x01, 16 bits
    // Choosing a firmware runs validation last, so only the still-empty company and code number
    // are reported.
    EXPECT_EQ(m_model.Status().Lines(), (Lines{"Company cannot be empty!", "Code Number cannot be empty!"}));
}

TEST_F(C51Handlers, PickersIgnoreEmptyMissingAndUnchangedPaths)
{
    const wxString firmware = m_dir.Write("fw.hex", DataLine(0, {1}) + kEndOfFileLine);
    m_model.ChooseHexFile(firmware);
    EXPECT_EQ(m_model.Record().hexFile, firmware);
    // A sentinel checksum: if any of the next three calls recomputed the checksum, this text would
    // change.
    m_model.checksum.text = "unchanged";
    m_model.ChooseHexFile(firmware);
    m_model.ChooseHexFile(m_dir.File("missing.hex"));
    m_model.ChooseHexFile("");
    EXPECT_EQ(m_model.checksum.text, "unchanged");
    EXPECT_EQ(m_model.Record().hexFile, firmware);
}

TEST_F(C51Handlers, BootCodeNoClearsTheBootFileAndItsValues)
{
    std::vector<uint8_t> boot(0x400, 0x11);
    // A 0x400-byte boot image of 0x11 with four chosen bytes at 0x1FC..0x1FF. The record reads
    // them back little-endian: A5 5A 3C C3 gives 0xC33C5AA5.
    boot[0x1FC] = 0xA5, boot[0x1FD] = 0x5A, boot[0x1FE] = 0x3C, boot[0x1FF] = 0xC3;
    const wxString bootFile = m_dir.Write("boot.hex", HexTextOfImage(boot));
    PickChip(3);
    m_model.bootYes.selected = true;
    m_model.bootNo.selected = false;
    m_model.OnCustomerBootYes();
    EXPECT_TRUE(m_model.bootHexFile.buttonEnabled);
    m_model.ChooseBootHexFile(bootFile);
    // The record keeps only the file name, without its folder.
    EXPECT_EQ(m_model.Record().bootHexFile, "boot.hex");
    EXPECT_EQ(m_model.Record().bootDataLength, 0x400u);
    EXPECT_EQ(m_model.Record().bootPattern, 0xC33C5AA5u);
    EXPECT_FALSE(m_model.bootChecksum.text.empty());

    m_model.bootYes.selected = false;
    m_model.bootNo.selected = true;
    // Switching to No disables the picker and clears the boot file, its checksum, its length and
    // its pattern, in both the fields and the record.
    m_model.OnCustomerBootNo();
    EXPECT_FALSE(m_model.bootHexFile.buttonEnabled);
    EXPECT_EQ(m_model.bootHexFile.text, "");
    EXPECT_EQ(m_model.bootChecksum.text, "");
    EXPECT_EQ(m_model.Record().bootHexFile, "");
    EXPECT_EQ(m_model.Record().bootChecksum, "");
    EXPECT_EQ(m_model.Record().bootDataLength, 0u);
    EXPECT_EQ(m_model.Record().bootPattern, 0u);
}

TEST_F(C51Handlers, FormTypeSetsTheMarkPatternAndClearsTheStatus)
{
    m_model.customerForm.selected = true;
    m_model.quarnForm.selected = false;
    // The customer form sets an editable mark template whose third line is the date-code line, and
    // shows the notes. The record's mark lines are split from the template at once, and the status
    // is cleared.
    m_model.OnCustomerFormSelected();
    EXPECT_EQ(m_model.packageMark.text, "\n\nDate code");
    EXPECT_TRUE(m_model.packageMark.editable);
    EXPECT_TRUE(m_model.markNotes.visible);
    EXPECT_EQ(m_model.Status().Text(), "");
    EXPECT_EQ(m_model.Record().markLines[2], "Date code");

    m_model.quarnForm.selected = true;
    m_model.customerForm.selected = false;
    // The other form type sets a fixed three-line mark that cannot be edited, and hides the notes.
    m_model.OnQuarnFormSelected();
    EXPECT_EQ(m_model.packageMark.text, "QUARN\nProduct no.\nDate code");
    EXPECT_FALSE(m_model.packageMark.editable);
    EXPECT_FALSE(m_model.markNotes.visible);
}
