/*
 * Drives the real launcher window against a staged copy of the suite. The fixture copies the
 * delivered catalogue, settings and icon into a temporary folder, adds two generator folders
 * holding the fake generator, makes the folder current, and builds the window on a platform whose
 * executable path points into it. Tests select series by sending list-box events, and press
 * buttons by sending button events or a simulated mouse click. They then read the record the fake
 * generator writes beside itself once it really starts.
 */
#include "ChipOrderFormMyFrame1.h"
#include "TempDir.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <stdexcept>

namespace {

// Lets the tests reach the real controls of the window.
class LauncherWindow : public ChipOrderFormMyFrame1 {
public:
    using ChipOrderFormMyFrame1::ChipOrderFormMyFrame1;
    using MyFrame1::m_cancelButton;
    using MyFrame1::m_chipList;
    using MyFrame1::m_okButton;
    using MyFrame1::m_seriesList;
};

// The real platform, except that the launcher believes it runs from the staged suite.
class StagedSuitePlatform : public WxPlatform {
public:
    // Only ExecutablePath is overridden; starting programs and changing folders stay with
    // WxPlatform, so the staged generators really run.
    explicit StagedSuitePlatform(const wxString& suiteFolder) : m_suiteFolder(suiteFolder) {}
    wxString ExecutablePath() const override { return m_suiteFolder + "/Chip Order Form"; }

private:
    wxString m_suiteFolder;
};

void Copy(const wxString& from, const wxString& to)
{
    // Throwing here fails the test from the fixture constructor, before any window exists, when a
    // file cannot be staged.
    if (!wxCopyFile(from, to))
        throw std::runtime_error("cannot stage a file of the suite");
}

// A suite tree with the launcher's delivered data and icon at its root and, as the generators,
// a program that records how it was started. The root is the current directory.
class LauncherWindowTest : public testing::Test {
protected:
    // Members are built in declaration order. The suite folder therefore exists before it becomes
    // current and before the platform takes its path. The window is created last, once every file
    // it reads is in place.
    LauncherWindowTest() : m_cwd(m_suite.Path()), m_platform(m_suite.Path())
    {
        Copy(QX_DELIVERED_DATA_DIR "/launcher/ChipInfo.ini", m_suite.File("ChipInfo.ini"));
        Copy(QX_DELIVERED_DATA_DIR "/launcher/ChipOrderForm.ini", m_suite.File("ChipOrderForm.ini"));
        Copy(QX_RESOURCES_DIR "/chip-order-form.png", m_suite.File("chip-order-form.png"));
        // Only these two generator folders are staged, so a test can also check that the other one
        // recorded nothing.
        for (const char* generator : {"Form Builder C51", "Form Builder M0"}) {
            wxMkdir(m_suite.File(generator));
            Copy(QX_FAKE_GENERATOR, m_suite.File(wxString(generator) + "/" + generator));
        }
        m_window = new LauncherWindow(m_platform);
    }

    // CancelClosesTheWindow clears the pointer once the application has taken over the window's
    // destruction, so the window is not deleted twice.
    ~LauncherWindowTest() override { delete m_window; }

    void SelectSeries(const wxString& name)
    {
        wxListBox* list = m_window->m_seriesList;
        // The match is exact and case-sensitive. ASSERT_NE returns only from this helper, so the
        // calling test goes on with the old selection.
        const int position = list->FindString(name, true);
        ASSERT_NE(position, wxNOT_FOUND) << name;
        list->SetSelection(position);
        // SetSelection alone sends no selection event. The event a click would send is therefore
        // built and handed to the list's handler, which refills the chip list.
        wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
        event.SetEventObject(list);
        event.SetInt(position);
        list->GetEventHandler()->ProcessEvent(event);
    }

    void Press(wxButton* button)
    {
        // The event is processed directly, not queued, so the handler has run by the time Press
        // returns.
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    // What the generator in the folder recorded: its arguments and its working directory, one a
    // line; empty when it did not start within a few seconds.
    std::string GeneratorRecord(const wxString& folder) const
    {
        const wxString record = m_suite.File(folder + "/started.txt");
        // Polls up to 200 times at 50 ms, about ten seconds. The fake generator renames its record
        // into place, so once the file exists it is complete. A missing file reads as empty, which
        // fails the comparison.
        for (int i = 0; i < 200 && !wxFileExists(record); ++i)
            wxMilliSleep(50);
        return ReadFileBytes(record);
    }

    std::string Record(const char* arguments, const char* folder) const
    {
        // Mirrors the fake generator's record: the argument text, then the working directory (here
        // the generator's folder inside the suite), each followed by a newline.
        return std::string(arguments) + "\n" + m_suite.File(folder).ToStdString() + "\n";
    }

    TempDir m_suite;
    ScopedCurrentDirectory m_cwd;
    StagedSuitePlatform m_platform;
    LauncherWindow* m_window = nullptr;
};

std::vector<wxString> Items(const wxListBox* list)
{
    // The strings are copied into a vector so EXPECT_EQ can compare them with a braced list and
    // print both sides.
    const wxArrayString strings = list->GetStrings();
    return std::vector<wxString>(strings.begin(), strings.end());
}

} // namespace

TEST_F(LauncherWindowTest, StartUpShowsTheSortedCatalogueUnderTheSettingsTitle)
{
    EXPECT_EQ(m_window->GetTitle(), "Chip Order Form_V1.2.0");
    EXPECT_EQ(m_window->GetMinSize(), wxSize(500, 488));
    EXPECT_FALSE(m_window->GetIcons().IsEmpty());
    // Both lists must carry wxLB_SORT, so the toolkit, not the catalogue order, decides the order
    // shown.
    EXPECT_TRUE(m_window->m_seriesList->HasFlag(wxLB_SORT));
    EXPECT_TRUE(m_window->m_chipList->HasFlag(wxLB_SORT));
    EXPECT_EQ(Items(m_window->m_seriesList),
              (std::vector<wxString>{"QX32A Entry Line", "QX32A Performance Line", "QX32B Low Power",
                                     "QX8A General Purpose", "QX8A High Capacity", "QX8B Secure Boot"}));
    EXPECT_EQ(m_window->m_seriesList->GetStringSelection(), "QX32A Entry Line");
    EXPECT_EQ(m_window->m_chipList->GetCount(), 19u);
    EXPECT_EQ(m_window->m_chipList->GetStringSelection(), "QX32A101");
}

TEST_F(LauncherWindowTest, SelectingASeriesShowsItsChips)
{
    SelectSeries("QX8B Secure Boot");
    EXPECT_EQ(Items(m_window->m_chipList), (std::vector<wxString>{"QX8B3101", "QX8B3109", "QX8B3201", "QX8B3202"}));
    EXPECT_EQ(m_window->m_chipList->GetStringSelection(), "QX8B3101");
}

TEST_F(LauncherWindowTest, OkStartsTheSeriesGeneratorInItsFolderWithTheChosenChip)
{
    SelectSeries("QX8B Secure Boot");
    m_window->m_chipList->SetStringSelection("QX8B3109");
    // The C51 folder is expected for this series. Afterwards the current directory must be the
    // suite root again, the M0 generator must not have recorded anything, and the window must stay
    // open.
    Press(m_window->m_okButton);

    EXPECT_EQ(GeneratorRecord("Form Builder C51"), Record("/Chip:QX8B3109 /Product:3", "Form Builder C51"));
    EXPECT_EQ(wxGetCwd(), m_suite.Path());
    EXPECT_FALSE(wxFileExists(m_suite.File("Form Builder M0/started.txt")));
    EXPECT_FALSE(m_window->IsBeingDeleted()) << "the launcher stays open";
}

TEST_F(LauncherWindowTest, ClickingOkStartsTheGenerator)
{
    // The window is shown so it has a screen position. Each wxYield lets the toolkit handle the
    // selection, the pointer move and the click before the next step.
    m_window->Show();
    SelectSeries("QX32B Low Power");
    wxYield();
    wxUIActionSimulator simulator;
    // An offset of 10 pixels from the button's top-left corner puts the pointer inside it.
    simulator.MouseMove(m_window->m_okButton->GetScreenPosition() + wxPoint(10, 10));
    wxYield();
    simulator.MouseClick();
    wxYield();

    EXPECT_EQ(GeneratorRecord("Form Builder M0"), Record("/Chip:QX32B101 /Product:4", "Form Builder M0"));
    EXPECT_EQ(wxGetCwd(), m_suite.Path());
}

TEST_F(LauncherWindowTest, CancelClosesTheWindow)
{
    m_window->Show();
    Press(m_window->m_cancelButton);
    // Cancel schedules the window for destruction rather than deleting it, so the pointer is
    // dropped before ProcessIdle carries out the deletion.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(m_window));
    m_window = nullptr;
    wxTheApp->ProcessIdle();
}
