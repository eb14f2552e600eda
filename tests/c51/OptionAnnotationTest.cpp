/*
 * Checks DescribeOptionValue, which takes one annotation line and a 16-bit value and returns the
 * label of the choice the value selects, or "N/A" when no choice matches. Every table runs through
 * ExpectLabels. The rows show three things: "<o.N>" and "<o.N..M>" narrow the value to a bit field
 * for the choices after them, a label runs to the next '<', tab or line end, and malformed
 * selectors leave the value whole.
 */
#include "OptionAnnotation.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct AnnotationCase {
    const char* line;
    uint16_t value;
    const char* label;
};

void ExpectLabels(const std::vector<AnnotationCase>& cases)
{
    for (const AnnotationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " with 0x" << std::hex << c.value);
        EXPECT_EQ(DescribeOptionValue(wxString::FromUTF8(c.line), c.value), wxString::FromUTF8(c.label));
    }
}

// Bits 4..5 give a field of 0 to 3, but only 0 to 2 have labels, so 0x3C must give "N/A".
const char* const kWatchdog = "; <o.4..5> Watchdog <0x00=> first <0x01=> second <0x02=> third";

} // namespace

TEST(DescribeOptionValue, BitFieldOfTheWatchdogExample)
{
    // Worked: 0x2C >> 4 is 2, and kept to two bits it is still 2, so the label is "third". The
    // trailing blank of "first " is part of its label.
    ExpectLabels({
        {kWatchdog, 0x2C, "third"},
        {kWatchdog, 0x0C, "first "},
        {kWatchdog, 0x3C, "N/A"},
        {kWatchdog, 0xCF, "first "},  // bits outside 4..5 do not count
    });
}

// A bare "<o>" reads bit 0, so 0xFE gives 0 and 0xFF gives 1. Bit 16 lies beyond a 16-bit value
// and reads 0.
TEST(DescribeOptionValue, BitSelectors)
{
    ExpectLabels({
        {"; <o> Security <0x00=> off <0x01=> on", 0xFE, "off "},
        {"; <o> Security <0x00=> off <0x01=> on", 0xFF, "on"},
        {"; <o.3> Bit <0x00=> clear <0x01=> set", 0x08, "set"},
        {"; <o.3> Bit <0x00=> clear <0x01=> set", 0xF7, "clear "},
        {"; <o.12> Bit <0x00=> clear <0x01=> set", 0x1000, "set"},
        {"; <o.12> Bit <0x00=> clear <0x01=> set", 0xEFFF, "clear "},
        {"; <o.0..3> Low <0x05=> five", 0xA5, "five"},
        {"; <o.8..15> High <0xAB=> ab", 0xAB00, "ab"},
        {"; <o.4..12> Wide <0xFF=> all", 0x0FF0, "all"},
        {"; <o.4..12> Wide <0xFF=> all", 0x1FF0, "N/A"},  // nine bits wide, so 0x1FF
        {"; <o.16> Beyond <0x00=> zero", 0xFFFF, "zero"},
        {"; <o.0..15> Whole <0xFF=> byte", 0x00FF, "byte"},
    });
}

TEST(DescribeOptionValue, SelectorsApplyToTheTokensAfterThem)
{
    ExpectLabels({
        // 0x40 >> 4 = 4, then bits 1..2 of 4 = 2
        {"; <o.4..7> <o.1..2> Nested <0x02=> two <0x04=> four", 0x40, "two "},
        // a choice before the selector sees the whole value
        {"; <0x40=> whole <o.4..7> <0x04=> field", 0x40, "whole "},
        {"; <0x40=> whole <o.4..7> <0x04=> field", 0x50, "N/A"},
    });
}

// A label starts seven characters after its "0x", which skips the blank after "=>". Of two equal
// values the first wins, and hex digits match in either case.
TEST(DescribeOptionValue, ChoiceLabels)
{
    ExpectLabels({
        {"; <0x01=> on <0x02=> off", 0x01, "on "},
        {"; <0x01=> on <0x02=> off", 0x02, "off"},
        {"; Speed\t0x01=> slow\t0x02=> fast ", 0x01, "slow"},
        {"; Speed\t0x01=> slow\t0x02=> fast ", 0x02, "fast "},
        {"; <0x01=> first <0x01=> second", 0x01, "first "},
        {"; <0x0a=> lower <0x0B=> upper", 0x0A, "lower "},
        {"; <0x0a=> lower <0x0B=> upper", 0x0B, "upper"},
        {"; <0x01=>>> odd", 0x01, "> odd"},  // the label starts at the eighth character
        {"; <0x01", 0x01, ""},
        {"; <0x01=> <<<0x02=> after empty", 0x02, "after empty"},
        {"0x03=> before any bracket", 0x03, "before any bracket"},
        {"; <0x1FF=> wide", 0x1F, " wide"},  // only "0xVV" is the value
        {"; <0x01=> café", 0x01, "café"},
        {"", 0x00, "N/A"},
        {"; no choices at all", 0x00, "N/A"},
        {"; <O> <0x00=> capital o is text", 0xFE, "N/A"},
    });
}

TEST(DescribeOptionValue, BackwardsBitRangeSelectsNoBits)
{
    EXPECT_EQ(DescribeOptionValue("; <o.5..4> <0x00=> none<0xF0=> all", 0xF0), "none");
}

// Each token breaks the "o.N>" or "o.N..M>" form, so the whole 0xF0 is compared and matches.
TEST(DescribeOptionValue, MalformedBitTokensLeaveTheValueAlone)
{
    for (const char* token : {"o.", "o.x>", "o.4", "o.4..>", "o.4..5", "o.123>", "o.4..567>",
                              "o.4.5>", "o.-1>"}) {
        const wxString line = wxString("; <") + token + " <0xF0=> untouched";
        SCOPED_TRACE(line);
        EXPECT_EQ(DescribeOptionValue(line, 0xF0), "untouched");
    }
}
