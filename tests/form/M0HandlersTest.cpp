/*
 * Exercises the M0 form model's file handlers: choosing firmware and boot hex files, switching
 * Customer ROM code between yes and no, and the boot-code checks run by ValidateInputs. The
 * fixture's temporary current directory also serves as the program's folder, so a blank_rom.hex
 * written there is the image the No choice loads. The command line selects QX32A101, with its
 * 0x10-byte ROM and 0x200-byte boot area. Select sets a radio pair as a click would, before the
 * matching handler is called.
 */
#include "BootCode.h"
#include "FakePlatform.h"
#include "HexText.h"
#include "M0FormModel.h"
#include "TempDir.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

namespace {

using Lines = std::vector<wxString>;

const char* const catalogue =
    "[ChipList]\r\nCount=2\r\n"
    "Chip0=QX32A101, QX32A101, 0x10\r\n"
    "Chip1=QX32B102, QX32B102, 0x7800\r\n"
    "[QX32A101]\r\nBootSize=0x200\r\nSecurityLevel=CS0,CS1\r\n"
    "[QX32B102]\r\nBootSize=0xE00\r\nUserBootMode=1\r\n";

// Builds a 0x200-byte zero image, the size of QX32A101's boot area, with the given four bytes in
// its last four positions from 0x1FC.
std::vector<uint8_t> BootImage(std::vector<uint8_t> marker)
{
    std::vector<uint8_t> image(0x200, 0);
    std::copy(marker.begin(), marker.end(), image.begin() + 0x1FC);
    return image;
}

class M0Handlers : public testing::Test {
protected:
    // m_model is declared after m_platform because it is built with a reference to it. Startup
    // waits for Start so a test can change the command line or controls first.
    M0Handlers() : m_cwd(m_dir.Path())
    {
        m_dir.Write("ChipInfo.ini", catalogue);
        m_platform.executablePath = m_dir.File("Form Builder M0");
        m_platform.commandLine = "fb /Chip:QX32A101";
    }

    void Start() { m_model.Startup(); }

    void Select(RadioButtonState& on, RadioButtonState& off)
    {
        on.selected = true;
        off.selected = false;
    }

    TempDir m_dir;
    ScopedCurrentDirectory m_cwd;
    FakePlatform m_platform;
    M0FormModel m_model{m_platform};
};

} // namespace

TEST_F(M0Handlers, FirmwareFileShowsItsChecksumAndKeepsItsName)
{
    Start();
    const wxString firmware = m_dir.Write("fw.hex", DataLine(0, {1, 2, 3, 4}) + kEndOfFileLine);
    m_model.ChooseHexFile(firmware);
    // 16 bytes read as little-endian words: 0x0201 + 0x0403 + 6 words of 0xFFFF.
    EXPECT_EQ(m_model.checksum.text, wxString::Format("0x%X", (0x0201 + 0x0403 + 6 * 0xFFFF) & 0xFFFF));
    // The record keeps only the file name, while the control shows the full path.
    EXPECT_EQ(m_model.Record().hexFile, "fw.hex");
    EXPECT_EQ(m_model.hexFile.text, firmware);
}

TEST_F(M0Handlers, CustomerRomCodeNoLoadsTheBlankImageBesideTheProgram)
{
    Start();
    m_dir.Write("blank_rom.hex", kEndOfFileLine);
    Select(m_model.romNo, m_model.romYes);
    m_model.OnCustomerRomNo();
    EXPECT_FALSE(m_model.hexFile.buttonEnabled);
    EXPECT_EQ(m_model.hexFile.text, m_dir.File("blank_rom.hex"));
    EXPECT_EQ(m_model.Record().hexFile, "blank_rom.hex");
    // The blank image holds no data, so all 8 words of the 0x10-byte ROM are 0xFFFF, and 8 ×
    // 0xFFFF & 0xFFFF is 0xFFF8.
    EXPECT_EQ(m_model.checksum.text, "0xFFF8");

    Select(m_model.romYes, m_model.romNo);
    m_model.OnCustomerRomYes();
    EXPECT_TRUE(m_model.hexFile.buttonEnabled);
    EXPECT_EQ(m_model.hexFile.text, "");
    EXPECT_EQ(m_model.checksum.text, "");
}

TEST_F(M0Handlers, MissingBlankImageLeavesTheChosenFirmware)
{
    Start();
    const wxString firmware = m_dir.Write("fw.hex", kEndOfFileLine);
    m_model.ChooseHexFile(firmware);
    Select(m_model.romNo, m_model.romYes);
    m_model.OnCustomerRomNo();
    EXPECT_EQ(m_model.hexFile.text, m_dir.File("blank_rom.hex"));
    // When blank_rom.hex is absent, the control still shows its path but the record keeps the
    // firmware chosen before.
    EXPECT_EQ(m_model.Record().hexFile, "fw.hex");
}

TEST_F(M0Handlers, BootCodeChecksFollowTheBootImage)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> marker;
        Lines messages;
    };
    // QX32A101 is not in user boot mode, so only the first marker is accepted. A rejected image
    // gets both the no-valid-data and the not-BootCode message.
    const Case cases[] = {
        {"boot format", {0x88, 0x16, 0x71, 0x54}, {}},
        {"swapped pattern outside user boot mode", {0x71, 0x54, 0x88, 0x16},
         {"Boot hex file has no valid data!", "Hex file is not BootCode!"}},
        {"no marker", {1, 2, 3, 4}, {"Boot hex file has no valid data!", "Hex file is not BootCode!"}},
    };
    Start();
    Select(m_model.bootYes, m_model.bootNo);
    m_model.OnCustomerBootYes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its own file, named after the case, so a later case never reads an
        // earlier image.
        const wxString boot = m_dir.Write(wxString(c.name) + ".hex", HexTextOfImage(BootImage(c.marker)));
        m_model.ChooseBootHexFile(boot);
        m_model.ValidateInputs();
        Lines bootMessages;
        // Only boot and file-size messages are compared, so other status lines about the
        // incomplete form do not affect the result.
        for (const wxString& line : m_model.Status().Lines()) {
            if (line.Contains("Boot") || line.Contains("File Size"))
                bootMessages.push_back(line);
        }
        EXPECT_EQ(bootMessages, c.messages);
    }
}

TEST_F(M0Handlers, BootDataBeyondTheBootSizeIsAFileSizeError)
{
    Start();
    std::vector<uint8_t> image = BootImage({0x88, 0x16, 0x71, 0x54});
    // An extra byte at 0x300 lies beyond the 0x200 boot size. The test expects the size error
    // alone, without the not-BootCode message.
    const wxString boot = m_dir.Write("big.hex", HexTextOfImage(image) + DataLine(0x300, {1}));
    Select(m_model.bootYes, m_model.bootNo);
    m_model.ChooseBootHexFile(boot);
    m_model.ValidateInputs();
    EXPECT_NE(m_model.Status().Text().find("File Size is Error!"), wxString::npos);
    EXPECT_EQ(m_model.Status().Text().find("Hex file is not BootCode!"), wxString::npos);
}

TEST_F(M0Handlers, UserBootModeStartRefusesTheBlankImage)
{
    m_platform.commandLine = "fb /Chip:QX32B102";
    // Set before Start so startup begins with a blank-image path in the control. QX32B102 is in
    // user boot mode, so startup must select Yes and clear that path.
    m_model.hexFile.text = "/old/blank_rom.hex";
    Start();
    EXPECT_TRUE(m_model.romYes.selected);
    EXPECT_FALSE(m_model.romNo.enabled);
    EXPECT_EQ(m_model.hexFile.text, "");
}

TEST_F(M0Handlers, MissingFirmwareNamesThePathThatWasTested)
{
    Start();
    const wxString firmware = m_dir.Write("fw.hex", kEndOfFileLine);
    m_model.ChooseHexFile(firmware);
    // Removing the file after choosing it makes ValidateInputs report the full path it tested, on
    // the line after the message.
    wxRemoveFile(firmware);
    m_model.ValidateInputs();
    const Lines status = m_model.Status().Lines();
    const auto message = std::find(status.begin(), status.end(), "Input hex file does not exists! Please check file :");
    ASSERT_NE(message, status.end());
    ASSERT_NE(message + 1, status.end());
    EXPECT_EQ(*(message + 1), firmware);
}
