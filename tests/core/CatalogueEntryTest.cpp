/*
 * Checks the catalogue text helpers. SplitCatalogueEntry cuts an entry into at most three fields
 * at commas, blanks and tabs, and runs and ends give no empty fields. CatalogueListText keeps the
 * text before the first comma exactly as it is, and SplitSecurityLevels splits the same way with
 * no limit on the number of fields.
 */
#include "CatalogueEntry.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

using Fields = std::vector<wxString>;

TEST(SplitCatalogueEntry, SeparatesAtCommasAndBlanksCountingRunsAsOne)
{
    struct Case {
        const char* entry;
        Fields expected;
    };
    const Case cases[] = {
        {"QX8A2201, QX8A2201, 0x2000", {"QX8A2201", "QX8A2201", "0x2000"}},
        {"QX8A2201,QX8A2201,2000", {"QX8A2201", "QX8A2201", "2000"}},
        {" ,QX8A2201 ,, SEC\t0x100, ", {"QX8A2201", "SEC", "0x100"}},
        {"QX8A2201", {"QX8A2201"}},
        {"A B C D", {"A", "B", "C"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(SplitCatalogueEntry(c.entry), c.expected);
    }
}

TEST(CatalogueListText, IsTheTextBeforeTheFirstCommaUnchanged)
{
    EXPECT_EQ(CatalogueListText("QX8A2201, QX8A2201, 0x2000"), "QX8A2201");
    // Blanks inside and around the name are kept, since only the comma ends the text.
    EXPECT_EQ(CatalogueListText(" QX8A 2201 ,x"), " QX8A 2201 ");
    EXPECT_EQ(CatalogueListText("QX8A2201 SEC 0x100"), "QX8A2201 SEC 0x100");
}

TEST(SplitSecurityLevels, SplitsAtCommasAndBlanks)
{
    EXPECT_EQ(SplitSecurityLevels("CS0, CS1 CS2"), (Fields{"CS0", "CS1", "CS2"}));
    EXPECT_EQ(SplitSecurityLevels("CS0,CS1,CS2,CS3,CS4"), (Fields{"CS0", "CS1", "CS2", "CS3", "CS4"}));
    EXPECT_EQ(SplitSecurityLevels(""), Fields{});
}
