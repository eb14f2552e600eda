/*
 * Checks FillPlaceholders, which replaces placeholder words in a text using an ordered list of
 * word and value rows. Matching is exact and case-sensitive. Values that have been inserted are
 * never searched again. Where two words could match at the same or overlapping spots, the earlier
 * row, or the earlier match, wins.
 */
#include "PlaceholderFiller.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

TEST(PlaceholderFiller, ReplacesEveryOccurrenceAndCopiesTheRestUnchanged)
{
    const std::vector<Placeholder> rows{{"CHIPNAME", "QX8A1000"}, {"COMNAME", "Acme"}};
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"", ""},
        {"no words here", "no words here"},
        {"CHIPNAME", "QX8A1000"},
        {"<w:t>CHIPNAME</w:t>\r\n<w:t>CHIPNAME COMNAME</w:t>", "<w:t>QX8A1000</w:t>\r\n<w:t>QX8A1000 Acme</w:t>"},
        {"CHIPNAMECOMNAME", "QX8A1000Acme"},
        {"XCHIPNAMEX", "XQX8A1000X"},
        {"CHIPNAM CHIPNAMECHIPNAM", "CHIPNAM QX8A1000CHIPNAM"},
        {"chipname", "chipname"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FillPlaceholders(c.text, rows), c.filled);
    }
}

TEST(PlaceholderFiller, NeverSearchesInsertedValues)
{
    const std::vector<Placeholder> rows{
        {"MARK", "CODE and MARK"},
        {"CODE", "MARK"},
    };
    // In MARKCODE, MARK becomes "CODE and MARK" and the CODE after it becomes "MARK". Neither
    // inserted value is scanned again, so the rows cannot feed each other.
    EXPECT_EQ(FillPlaceholders("MARK|CODE|MARKCODE", rows), "CODE and MARK|MARK|CODE and MARKMARK");
}

TEST(PlaceholderFiller, EarlierRowWinsWhereWordsOverlap)
{
    EXPECT_EQ(FillPlaceholders("ABCD", {{"AB", "1"}, {"ABC", "2"}}), "1CD");
    EXPECT_EQ(FillPlaceholders("ABCD", {{"ABC", "2"}, {"AB", "1"}}), "2D");
    // A word that starts inside an earlier match is not seen.
    EXPECT_EQ(FillPlaceholders("ABCD", {{"ABC", "2"}, {"CD", "3"}}), "2D");
    EXPECT_EQ(FillPlaceholders("ABCD", {{"CD", "3"}, {"ABC", "2"}}), "2D");
}
