#include "ApprovalFormGeneratorMyFrame1.h"
#include "FakePlatform.h"
#include "StagedProgramFolder.h"

#include <gtest/gtest.h>

namespace {

class M0Window : public ApprovalFormGeneratorMyFrame1 {
public:
    using ApprovalFormGeneratorMyFrame1::ApprovalFormGeneratorMyFrame1;
    using MyFrame1::m_bootYesRadio;
    using MyFrame1::m_checksumText;
    using MyFrame1::m_chipNameCombo;
    using MyFrame1::m_codeSecurityChoice;
    using MyFrame1::m_hexFilePicker;
    using MyFrame1::m_packageNameText;
    using MyFrame1::m_romNoRadio;
    using MyFrame1::m_romYesRadio;
};

class M0WindowTest : public testing::Test {
protected:
    M0WindowTest()
        : m_folder(QX_DELIVERED_DATA_DIR "/formbuilder_m0", {"ChipInfo.ini", "QX32ApprovalFormGenerator.ini"})
    {
    }

    M0Window& Open(const wxString& commandLine = "Form Builder M0")
    {
        m_platform.commandLine = commandLine;
        m_window = new M0Window(m_platform, 96);
        return *m_window;
    }

    ~M0WindowTest() override { delete m_window; }

    StagedProgramFolder m_folder;
    FakePlatform m_platform;
    M0Window* m_window = nullptr;
};

} // namespace

TEST_F(M0WindowTest, StartUpStatesReachTheControls)
{
    M0Window& window = Open();
    const M0FormModel& model = window.FormModel();
    EXPECT_EQ(window.GetTitle(), "Quarn 32-bit MCU Chip Order Form Generator");
    EXPECT_EQ(window.GetSize().GetWidth(), 580);
    EXPECT_GE(window.GetSize().GetHeight(), 970);
    EXPECT_EQ(window.m_chipNameCombo->GetSelection(), 30);
    EXPECT_EQ(window.m_chipNameCombo->GetValue(), model.chipName.items[30]);
    EXPECT_EQ(window.m_packageNameText->GetValue(), model.chipName.items[30]);
    EXPECT_FALSE(window.m_checksumText->IsEditable());
    EXPECT_EQ(window.m_codeSecurityChoice->GetCount(), model.codeSecurity.items.size());
    EXPECT_EQ(window.m_codeSecurityChoice->GetSelection(), 0);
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
