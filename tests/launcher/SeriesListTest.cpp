/*
 * Checks how the launcher model fills its series and chip lists from the catalogue and its title
 * from the settings file, looking only at the model's list items, selections and texts. Each test
 * writes the files into the fixture's temporary current folder and runs Startup through Start.
 * SelectSeries sets a selection and calls OnSeriesSelected as a list click would. Missing keys
 * take defaults, while missing or unreadable catalogues leave the lists empty with an error text.
 */
#include "LauncherFixture.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

namespace {

using Items = std::vector<wxString>;

class SeriesList : public LauncherFixture, public testing::Test {};

} // namespace

TEST_F(SeriesList, ShowsSeriesAndChipsSortedAndSelectsTheFirstOfEach)
{
    // Sorting ignores case: alpha comes before Beta, and the chips read QX1, QX10, qx2. QX10
    // precedes qx2 because '1' comes before '2'.
    const ChipOrderFormModel& model = Start("[ChipSeries]\nCount=3\nSeries0=Zeta\nSeries1=alpha\nSeries2=Beta\n"
                                            "[Zeta]\nCount=1\nChip0=Z1\n"
                                            "[alpha]\nCount=3\nChip0=qx2\nChip1=QX10\nChip2=QX1\n"
                                            "[Beta]\nCount=1\nChip0=B1\n");

    EXPECT_EQ(model.seriesList.items, (Items{"alpha", "Beta", "Zeta"}));
    EXPECT_EQ(model.seriesList.selection, 0);
    EXPECT_EQ(model.chipList.items, (Items{"QX1", "QX10", "qx2"}));
    EXPECT_EQ(model.chipList.selection, 0);
    EXPECT_TRUE(model.catalogueError.empty());
}

TEST_F(SeriesList, SkipsSeriesWithoutChipsAndTakesDefaultsForMissingKeys)
{
    // Zero and missing counts drop a series, while Negative stays listed but shows no chips. Gaps
    // counts three chips but lacks Chip1.
    const ChipOrderFormModel& model = Start("[ChipSeries]\nCount=6\nSeries0=Empty\nSeries1=NoCount\n"
                                            "Series2=Negative\nSeries3=Gaps\nSeries5=Later\n"
                                            "[Empty]\nCount=0\nChip0=E1\n"
                                            "[NoCount]\nChip0=N1\n"
                                            "[Negative]\nCount=-2\nChip0=X1\n"
                                            "[Gaps]\nCount=3\nChip0=G1\nChip2=G3\n"
                                            "[Later]\nCount=1\nChip0=L1\n");

    // Series4 is missing: its empty name reads no chip count, so it is skipped like the others.
    EXPECT_EQ(model.seriesList.items, (Items{"Gaps", "Later", "Negative"}));
    // Gaps sorts first, so its chips are the ones shown. The missing Chip1 reads as an empty name,
    // which sorts before G1.
    EXPECT_EQ(model.chipList.items, (Items{"", "G1", "G3"}));

    SelectSeries("Negative");
    EXPECT_TRUE(model.chipList.items.empty());
    // With no chips the selection is -1, not 0.
    EXPECT_EQ(model.chipList.selection, -1);
}

TEST_F(SeriesList, SelectingAnotherSeriesReplacesTheChipsAndSelectsTheFirst)
{
    const ChipOrderFormModel& model = Start("[ChipSeries]\nCount=2\nSeries0=A\nSeries1=B\n"
                                            "[A]\nCount=2\nChip0=A2\nChip1=A1\n"
                                            "[B]\nCount=2\nChip0=B9\nChip1=B3\n");
    // A non-zero chip selection is set first, so the reset to 0 below is visible.
    m_model.chipList.selection = 1;

    SelectSeries("B");
    EXPECT_EQ(model.chipList.items, (Items{"B3", "B9"}));
    EXPECT_EQ(model.chipList.selection, 0);
}

TEST_F(SeriesList, WithoutSeriesCountNothingIsListed)
{
    // Without a [ChipSeries] section nothing is listed, and this is not an error, unlike a missing
    // file.
    const ChipOrderFormModel& model = Start("[A]\nCount=2\nChip0=A1\nChip1=A2\n");

    EXPECT_TRUE(model.seriesList.items.empty());
    EXPECT_EQ(model.seriesList.selection, -1);
    EXPECT_TRUE(model.chipList.items.empty());
    EXPECT_TRUE(model.catalogueError.empty());
}

TEST_F(SeriesList, MissingCatalogueIsReportedAndLeavesTheListsEmpty)
{
    const ChipOrderFormModel& model = Start(nullptr);

    EXPECT_EQ(model.catalogueError, "'ChipInfo.ini' doesn't exist!");
    EXPECT_TRUE(model.seriesList.items.empty());
    EXPECT_TRUE(model.chipList.items.empty());
}

TEST_F(SeriesList, UnreadableCatalogueIsReported)
{
    const wxString path = m_dir.Write("ChipInfo.ini", "[ChipSeries]\nCount=1\nSeries0=A\n[A]\nCount=1\nChip0=A1\n");
    wxFileName(path).SetPermissions(wxPosixPermissions(0));
    // Some users can read a file whatever its permissions. In that case the test is skipped rather
    // than failed.
    if (wxFileName::IsFileReadable(path))
        GTEST_SKIP() << "the file stays readable for this user";

    // Passing nullptr keeps the unreadable file just written instead of overwriting it.
    const ChipOrderFormModel& model = Start(nullptr);
    EXPECT_EQ(model.catalogueError, "Failed to read 'ChipInfo.ini'!");
    EXPECT_TRUE(model.seriesList.items.empty());
}

TEST_F(SeriesList, TitleComesFromTheSettingsFile)
{
    // A missing settings file gives the bare default title. A file with only one of Title and
    // Version gets the default for the other. The last case is written as escaped bytes and
    // compared through FromUTF8.
    const struct {
        const char* settings;
        const char* title;
    } cases[] = {
        {nullptr, "Chip Order Form"},
        {"[General]\nTitle=Pick\n", "Pick_V1.00"},
        {"[General]\nVersion=V3\n", "Chip Order Form_V3"},
        {"\xEF\xBB\xBF[General]\nTitle=Bestell\xC3\xBC\x62\x65rsicht\nVersion=V2.1\n", "Bestell\xC3\xBC\x62\x65rsicht_V2.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Start writes settings only when it is given them, so the previous case's file is removed
        // first.
        wxRemoveFile(m_dir.File("ChipOrderForm.ini"));
        const ChipOrderFormModel& model = Start("[ChipSeries]\nCount=0\n", c.settings);
        EXPECT_EQ(model.windowTitle, wxString::FromUTF8(c.title));
    }
}
