/*
 * Drives the real C51 main window on the fake platform, checking that the form model's states
 * reach the controls and that control edits reach the model. C51Window republishes protected
 * MyFrame1 controls so tests can read them. The fixture stages the delivered catalogue and
 * settings files into a program folder. Open builds the window for a given command line, and the
 * fixture's destructor deletes it. Click and direct ProcessEvent calls deliver the events a user
 * click would send, because setting a value in code does not send them.
 */
#include "ApprovalFormGeneratorMyFrame1.h"
#include "FakePlatform.h"
#include "StagedProgramFolder.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/uiaction.h>

namespace {

// Lets the tests reach the real controls of the window.
class C51Window : public ApprovalFormGeneratorMyFrame1 {
public:
    using ApprovalFormGeneratorMyFrame1::ApprovalFormGeneratorMyFrame1;
    using MyFrame1::m_bootGroupSizer;
    using MyFrame1::m_bootHexFilePicker;
    using MyFrame1::m_checksumText;
    using MyFrame1::m_chipIsSameCheck;
    using MyFrame1::m_chipNameCombo;
    using MyFrame1::m_codeNumberText;
    using MyFrame1::m_companyText;
    using MyFrame1::m_customerFormRadio;
    using MyFrame1::m_generateButton;
    using MyFrame1::m_hexFilePicker;
    using MyFrame1::m_markNote1Label;
    using MyFrame1::m_markNote2Label;
    using MyFrame1::m_menubar;
    using MyFrame1::m_packageMarkText;
    using MyFrame1::m_packageNameText;
    using MyFrame1::m_remarkText;
    using MyFrame1::m_securityText;
    using MyFrame1::m_statusText;
};

class C51WindowTest : public testing::Test {
protected:
    C51WindowTest()
        : m_folder(QX_DELIVERED_DATA_DIR "/formbuilder_c51", {"ChipInfo.ini", "QXC51ApprovalFormGenerator.ini"})
    {
    }

    C51Window& Open(const wxString& commandLine = "Form Builder C51")
    {
        m_platform.commandLine = commandLine;
        m_window = new C51Window(m_platform);
        return *m_window;
    }

    ~C51WindowTest() override { delete m_window; }

    StagedProgramFolder m_folder;
    FakePlatform m_platform;
    C51Window* m_window = nullptr;
};

// Delivers a selection event as a click on the control does.
void Click(wxControl* control, wxEventType type)
{
    // The event's integer is set to 1, as a checked control reports it, and the event goes through
    // the control's own handler so the window's bound handlers run.
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(1);
    control->GetEventHandler()->ProcessEvent(event);
}

bool BootGroupShown(const C51Window& window)
{
    // The boot group counts as shown only if both its box and its file picker are visible.
    return window.m_bootGroupSizer->GetStaticBox()->IsShown() && window.m_bootHexFilePicker->IsShown();
}

} // namespace

TEST_F(C51WindowTest, StartUpStatesReachTheControls)
{
    C51Window& window = Open();
    EXPECT_EQ(window.GetTitle(), "Quarn 8-bit MCU Chip Order Form Generator");
    // The combo box holds exactly the model's chip list.
    EXPECT_EQ(window.m_chipNameCombo->GetCount(), window.FormModel().chipName.items.size());
    EXPECT_EQ(window.m_chipNameCombo->GetSelection(), 0);
    EXPECT_EQ(window.m_chipNameCombo->GetValue(), "QX8A2201");
    EXPECT_TRUE(window.m_chipNameCombo->IsEnabled());
    EXPECT_EQ(window.m_packageNameText->GetValue(), "QX8A2201");
    EXPECT_FALSE(window.m_packageNameText->IsEditable());
    EXPECT_FALSE(window.m_hexFilePicker->GetTextCtrl()->IsEditable());
    EXPECT_FALSE(window.m_statusText->IsEditable());
    EXPECT_FALSE(window.m_packageMarkText->IsEditable());
    EXPECT_FALSE(window.m_checksumText->IsEnabled());
    EXPECT_FALSE(window.m_securityText->IsEnabled());
    EXPECT_TRUE(window.m_chipIsSameCheck->GetValue());
    EXPECT_FALSE(window.m_chipIsSameCheck->IsEnabled());
    EXPECT_FALSE(window.m_bootHexFilePicker->GetPickerCtrl()->IsEnabled());
    EXPECT_FALSE(BootGroupShown(window));
    EXPECT_FALSE(window.m_markNote1Label->IsShown());
    EXPECT_FALSE(window.m_generateButton->IsEnabled());
}

TEST_F(C51WindowTest, HelpMenuOpensAboutWithF1)
{
    C51Window& window = Open();
    wxMenuItem* about = window.m_menubar->FindItem(wxID_ABOUT);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->GetItemLabelText(), "About Approval Form Generator...");
    ASSERT_NE(about->GetAccel(), nullptr);
    EXPECT_EQ(about->GetAccel()->GetKeyCode(), WXK_F1);
}

TEST_F(C51WindowTest, CommandLineSecurityPageChipShowsTheBootGroup)
{
    // /Product sets the record's product and /Chip locks the chip combo, and the chip QX8B3109
    // shows the boot group.
    C51Window& window = Open("Form Builder C51 /Chip:QX8B3109 /Product:3");
    EXPECT_TRUE(BootGroupShown(window));
    EXPECT_FALSE(window.m_chipNameCombo->IsEnabled());
    EXPECT_EQ(window.m_chipNameCombo->GetValue(), "QX8B3109");
    EXPECT_EQ(window.m_packageNameText->GetValue(), "QX8B3109");
    EXPECT_EQ(window.m_securityText->GetValue(), "");
    EXPECT_EQ(window.FormModel().Record().product, "3");
}

TEST_F(C51WindowTest, EditsReachTheModelAndProgramWritesRaiseNothing)
{
    C51Window& window = Open();
    window.m_companyText->SetValue("Acme & Sons");
    EXPECT_EQ(window.FormModel().company.text, "Acme & Sons");

    // SetValue on a check box sends no event, so the click is delivered by hand. Unticking
    // ChipIsSame makes the package name editable.
    window.m_chipIsSameCheck->SetValue(false);
    wxCommandEvent click(wxEVT_CHECKBOX, window.m_chipIsSameCheck->GetId());
    click.SetEventObject(window.m_chipIsSameCheck);
    window.m_chipIsSameCheck->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(window.m_packageNameText->IsEditable());

    window.m_packageNameText->SetValue("MyPackage");
    EXPECT_EQ(window.FormModel().packageName.text, "MyPackage");
}

TEST_F(C51WindowTest, TypedChipNameIsCompletedWithTheRestSelected)
{
    C51Window& window = Open();
    // SetValue sends a text event. The typed prefix is completed to the matching chip in upper
    // case, with the appended characters 6 to 8 selected, while the package name keeps the text as
    // typed.
    window.m_chipNameCombo->SetValue("qx8a22");
    EXPECT_EQ(window.m_chipNameCombo->GetValue(), "QX8A2201");
    long from = 0;
    long to = 0;
    window.m_chipNameCombo->GetSelection(&from, &to);
    EXPECT_EQ(from, 6);
    EXPECT_EQ(to, 8);
    EXPECT_EQ(window.m_packageNameText->GetValue(), "qx8a22");

    window.m_chipNameCombo->SetValue("QX8B3109");
    // A full chip name reads its record without any click.
    EXPECT_EQ(window.FormModel().Record().romSize, 0x10000u);
    EXPECT_TRUE(window.m_bootGroupSizer->GetStaticBox()->IsShown());
}

TEST_F(C51WindowTest, TypingARejectedCodeNumberCharacterIsUndone)
{
    C51Window& window = Open();
    // Typing through the simulator needs a shown, raised window with real keyboard focus, and up
    // to ten yields give the focus time to arrive.
    window.Show();
    window.Raise();
    window.m_codeNumberText->SetFocus();
    for (int i = 0; i < 10 && !window.m_codeNumberText->HasFocus(); ++i)
        wxYield();
    wxUIActionSimulator simulator;
    simulator.Text("ab-");
    wxYield();
    // The hyphen is undone, the caret stays after "ab", and the status box shows the two warnings.
    EXPECT_EQ(window.m_codeNumberText->GetValue(), "ab");
    EXPECT_EQ(window.m_codeNumberText->GetInsertionPoint(), 2);
    EXPECT_EQ(window.m_statusText->GetValue(), "Invalid Input \"-\" in Code Number.\n"
                                               "Code Number must only contains English and Number characters.\n");
}

TEST_F(C51WindowTest, CustomerFormMakesTheMarkEditableAndShowsTheNotes)
{
    C51Window& window = Open();
    window.m_customerFormRadio->SetValue(true);
    Click(window.m_customerFormRadio, wxEVT_RADIOBUTTON);
    // Choosing the customer form replaces the package mark with two blank lines and Date code.
    EXPECT_EQ(window.m_packageMarkText->GetValue(), "\n\nDate code");
    EXPECT_TRUE(window.m_packageMarkText->IsEditable());
    EXPECT_TRUE(window.m_markNote1Label->IsShown());
    EXPECT_TRUE(window.m_markNote2Label->IsShown());
    EXPECT_EQ(window.m_statusText->GetValue(), "");

    // Six lines exceed the five allowed, so the text reverts to its previous value and a warning
    // appears.
    window.m_packageMarkText->SetValue("1\n2\n3\n4\n5\nDate code");
    EXPECT_EQ(window.m_packageMarkText->GetValue(), "\n\nDate code");
    EXPECT_EQ(window.m_statusText->GetValue(), "Warning: Package Mark only allow 5 lines.\n");
}

TEST_F(C51WindowTest, RemarkTypedBeforeOtherEditsIsKept)
{
    C51Window& window = Open();
    // ChangeValue sends no text event. The test expects the later company edit not to overwrite
    // the remark, and the model to hold it anyway.
    window.m_remarkText->ChangeValue("deliver in May");
    window.m_companyText->SetValue("Acme");
    EXPECT_EQ(window.m_remarkText->GetValue(), "deliver in May");
    EXPECT_EQ(window.FormModel().remark.text, "deliver in May");
}
