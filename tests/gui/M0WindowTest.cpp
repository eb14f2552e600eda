/*
 * Drives the real M0 main window, built from the staged delivered catalogue, settings and blank
 * image. It checks the startup control states and the Customer ROM code radio buttons. M0Window
 * republishes protected MyFrame1 controls. The executable path points into the staged folder so
 * that blank_rom.hex is found beside the program. Click sets a radio button and then sends the
 * event a user click would, since SetValue alone sends none.
 */
#include "ApprovalFormGeneratorMyFrame1.h"
#include "FakePlatform.h"
#include "StagedProgramFolder.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

namespace {

class M0Window : public ApprovalFormGeneratorMyFrame1 {
public:
    using ApprovalFormGeneratorMyFrame1::ApprovalFormGeneratorMyFrame1;
    using MyFrame1::m_bootYesRadio;
    using MyFrame1::m_checksumText;
    using MyFrame1::m_chipNameCombo;
    using MyFrame1::m_codeSecurityChoice;
    using MyFrame1::m_companyText;
    using MyFrame1::m_hexFilePicker;
    using MyFrame1::m_packageNameText;
    using MyFrame1::m_romNoRadio;
    using MyFrame1::m_romYesRadio;
    using MyFrame1::m_uniqueYesRadio;
};

class M0WindowTest : public testing::Test {
protected:
    M0WindowTest()
        : m_folder(QX_DELIVERED_DATA_DIR "/formbuilder_m0",
                   {"ChipInfo.ini", "QX32ApprovalFormGenerator.ini", "blank_rom.hex"})
    {
        m_platform.executablePath = m_folder.Dir().File("Form Builder M0");
    }

    M0Window& Open(const wxString& commandLine = "Form Builder M0")
    {
        m_platform.commandLine = commandLine;
        // The window is built with 96 as its second argument, and the startup size checks are made
        // for that value.
        m_window = new M0Window(m_platform, 96);
        return *m_window;
    }

    ~M0WindowTest() override { delete m_window; }

    StagedProgramFolder m_folder;
    FakePlatform m_platform;
    M0Window* m_window = nullptr;
};

void Click(wxRadioButton* button)
{
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
    event.SetEventObject(button);
    event.SetInt(1);
    button->GetEventHandler()->ProcessEvent(event);
}

} // namespace

TEST_F(M0WindowTest, StartUpStatesReachTheControls)
{
    M0Window& window = Open();
    const M0FormModel& model = window.FormModel();
    EXPECT_EQ(window.GetTitle(), "Quarn 32-bit MCU Chip Order Form Generator");
    EXPECT_EQ(window.GetSize().GetWidth(), 580);
    // The height has only a lower bound.
    EXPECT_GE(window.GetSize().GetHeight(), 970);
    EXPECT_EQ(window.m_chipNameCombo->GetSelection(), 30);
    EXPECT_EQ(window.m_chipNameCombo->GetValue(), model.chipName.items[30]);
    EXPECT_EQ(window.m_packageNameText->GetValue(), model.chipName.items[30]);
    EXPECT_FALSE(window.m_checksumText->IsEditable());
    EXPECT_EQ(window.m_codeSecurityChoice->GetCount(), model.codeSecurity.items.size());
    EXPECT_EQ(window.m_codeSecurityChoice->GetSelection(), 0);
    // Boot code can be chosen only when the selected chip has a nonzero boot size.
    EXPECT_EQ(window.m_bootYesRadio->IsEnabled(), model.Record().bootSize != 0);
    EXPECT_TRUE(window.m_romYesRadio->GetValue());
}

TEST_F(M0WindowTest, UserBootModeChipDisablesCustomerRomCodeNo)
{
    M0Window& window = Open("Form Builder M0 /Chip:QX32B102 /Product:4");
    EXPECT_TRUE(window.FormModel().Record().userBootMode);
    EXPECT_FALSE(window.m_chipNameCombo->IsEnabled());
    EXPECT_TRUE(window.m_romYesRadio->GetValue());
    EXPECT_FALSE(window.m_romNoRadio->IsEnabled());
    EXPECT_TRUE(window.m_hexFilePicker->GetPickerCtrl()->IsEnabled());
}

TEST_F(M0WindowTest, CustomerRomCodeNoLoadsTheBlankImageAndYesClearsIt)
{
    M0Window& window = Open();
    Click(window.m_romNoRadio);
    // The picker shows the staged folder's blank image, and the record keeps only its file name.
    EXPECT_EQ(window.m_hexFilePicker->GetTextCtrl()->GetValue(), m_folder.Dir().File("blank_rom.hex"));
    EXPECT_FALSE(window.m_hexFilePicker->GetPickerCtrl()->IsEnabled());
    EXPECT_TRUE(window.m_checksumText->GetValue().StartsWith("0x"));
    EXPECT_EQ(window.FormModel().Record().hexFile, "blank_rom.hex");

    Click(window.m_romYesRadio);
    EXPECT_EQ(window.m_hexFilePicker->GetTextCtrl()->GetValue(), "");
    EXPECT_EQ(window.m_checksumText->GetValue(), "");
    EXPECT_TRUE(window.m_hexFilePicker->GetPickerCtrl()->IsEnabled());
}

TEST_F(M0WindowTest, ChipAndUniqueCodeChosenWithoutHandlersAreKept)
{
    M0Window& window = Open();
    // SetSelection and SetValue send no events. The test expects the chosen chip and unique-code
    // option to survive the following company edit and to reach the model.
    window.m_chipNameCombo->SetSelection(3);
    window.m_uniqueYesRadio->SetValue(true);
    window.m_companyText->SetValue("Acme");
    EXPECT_EQ(window.m_chipNameCombo->GetSelection(), 3);
    EXPECT_TRUE(window.m_uniqueYesRadio->GetValue());
    EXPECT_EQ(window.FormModel().chipName.selection, 3);
    EXPECT_TRUE(window.FormModel().uniqueYes.selected);
}
