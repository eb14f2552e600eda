/*
 * Checks what the launcher model starts when OK is clicked, using a RecordingPlatform so nothing
 * really runs. Each test loads a catalogue through LauncherFixture::Start, picks a series and
 * chip, calls OnOkClick, and then inspects the recorded program, argument text and folders. The
 * chosen series' product number decides which generator folder and program are used. The current
 * directory is expected to be the generator's folder during the start and back at its old value
 * afterwards.
 */
#include "LauncherFixture.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

namespace {

// One series per product number, each with one chip named after it.
const char* const catalogue = "[ChipSeries]\nCount=9\n"
                              "Series0=P-1\nSeries1=P0\nSeries2=P1\nSeries3=P2\nSeries4=P3\n"
                              "Series5=P4\nSeries6=P5\nSeries7=P6\nSeries8=NoProduct\n"
                              "[P-1]\nCount=1\nProduct=-1\nChip0=C-1\n"
                              "[P0]\nCount=1\nProduct=0\nChip0=C0\n"
                              "[P1]\nCount=1\nProduct=1\nChip0=C1\n"
                              "[P2]\nCount=1\nProduct=2\nChip0=C2\n"
                              "[P3]\nCount=1\nProduct=3\nChip0=C3\n"
                              "[P4]\nCount=1\nProduct=4\nChip0=C4\n"
                              "[P5]\nCount=1\nProduct=5\nChip0=C5\n"
                              "[P6]\nCount=1\nProduct=6\nChip0=C6\n"
                              "[NoProduct]\nCount=1\nChip0=CN\n";

// StartedArguments reports the count when zero or several programs were recorded, so a wrong count
// shows in the failure message instead of an index into the vector.
class GeneratorStart : public LauncherFixture, public testing::Test {
protected:
    // The argument text of the only program started, or a note that none or several were.
    wxString StartedArguments() const
    {
        if (m_platform.startedPrograms.size() != 1)
            return wxString::Format("%zu programs started", m_platform.startedPrograms.size());
        return m_platform.startedPrograms[0].argumentText;
    }
};

} // namespace

TEST_F(GeneratorStart, ProductNumberChoosesTheProgramStartedInItsOwnFolder)
{
    // Products 0 and 4, and a series without a Product key, expect the M0 generator, since the
    // missing key is expected to read as product 0. Products 2, 3 and 5 expect the C51 one.
    // Product 1 expects a folder whose program name has an underscore where the folder has a
    // blank. Products 6 and -1 expect nothing to start.
    const struct {
        const char* series;
        const char* folder; // nullptr: nothing is started
        const char* program;
        const char* arguments;
    } cases[] = {
        {"P0", "Form Builder M0", "Form Builder M0", "/Chip:C0 /Product:0"},
        {"P1", "Form Builder OTP Flash", "Form Builder OTP_Flash", "/Chip:C1 /Product:1"},
        {"P2", "Form Builder C51", "Form Builder C51", "/Chip:C2 /Product:2"},
        {"P3", "Form Builder C51", "Form Builder C51", "/Chip:C3 /Product:3"},
        {"P4", "Form Builder M0", "Form Builder M0", "/Chip:C4 /Product:4"},
        {"P5", "Form Builder C51", "Form Builder C51", "/Chip:C5 /Product:5"},
        {"NoProduct", "Form Builder M0", "Form Builder M0", "/Chip:CN /Product:0"},
        {"P6", nullptr, nullptr, nullptr},
        {"P-1", nullptr, nullptr, nullptr},
    };
    Start(catalogue);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series);
        // The list is cleared for each case, so the size check below sees only this case's start.
        m_platform.startedPrograms.clear();
        SelectSeries(c.series);
        m_model.OnOkClick();

        // This is checked for every case, started or not: the model must leave the current
        // directory as it found it.
        EXPECT_EQ(m_platform.currentDirectory, "/home/user");
        if (!c.folder) {
            EXPECT_TRUE(m_platform.startedPrograms.empty());
            continue;
        }
        ASSERT_EQ(m_platform.startedPrograms.size(), 1u);
        const FakePlatform::StartedProgram& started = m_platform.startedPrograms[0];
        // The fixture's executable path lies in /opt/suite, so generator folders are expected
        // beside it.
        const wxString folder = wxString("/opt/suite/") + c.folder;
        EXPECT_EQ(started.program, folder + "/" + c.program);
        EXPECT_EQ(started.argumentText, c.arguments);
        EXPECT_EQ(started.workingDirectory, folder);
        // RecordingPlatform copies the current directory when StartProgram is called, so this
        // shows the generator folder was current during the start itself.
        EXPECT_EQ(m_platform.directoryAtStart, folder);
    }
}

TEST_F(GeneratorStart, ChipTextIsPassedAsChosenAndUnquoted)
{
    // Chips sort so that the blank in "QX8A 22 01" puts it before QX8A2201. That makes it the
    // first chip, the one selected at startup, and index 2 is then QX8A2203.
    Start("[ChipSeries]\nCount=2\nSeries0=Blanks\nSeries1=NoChips\n"
          "[Blanks]\nCount=3\nProduct=2\nChip0=QX8A2201\nChip1=QX8A 22 01\nChip2=QX8A2203\n"
          "[NoChips]\nCount=-1\nProduct=3\n");

    m_model.OnOkClick();
    EXPECT_EQ(StartedArguments(), "/Chip:QX8A 22 01 /Product:2");

    m_platform.startedPrograms.clear();
    m_model.chipList.selection = 2;
    m_model.OnOkClick();
    EXPECT_EQ(StartedArguments(), "/Chip:QX8A2203 /Product:2");

    m_platform.startedPrograms.clear();
    SelectSeries("NoChips");
    m_model.OnOkClick();
    // NoChips has a negative count and lists no chips, so the chip argument is expected empty
    // rather than the start being skipped.
    EXPECT_EQ(StartedArguments(), "/Chip: /Product:3");
}

TEST_F(GeneratorStart, WithoutASelectedSeriesNothingStarts)
{
    // A zero count lists no series, so none is selected. The second half removes the catalogue and
    // runs Startup again, to cover the missing-file path as well.
    Start("[ChipSeries]\nCount=0\n");
    m_model.OnOkClick();
    EXPECT_TRUE(m_platform.startedPrograms.empty());

    wxRemoveFile("ChipInfo.ini");
    m_model.Startup();
    m_model.OnOkClick();
    EXPECT_TRUE(m_platform.startedPrograms.empty());
    EXPECT_EQ(m_platform.currentDirectory, "/home/user");
}
