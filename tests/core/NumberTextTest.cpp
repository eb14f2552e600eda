/*
 * Checks ParseCNumber, which reads a leading unsigned C-style number after spaces and stops at the
 * first character that does not fit. Also checks ParseHexNumber, which reads hex with or without
 * 0x and gives 0 when no digit can be read.
 */
#include "NumberText.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

TEST(ParseCNumber, ReadsDecimalOctalAndHexadecimalPrefixes)
{
    struct Case {
        const char* text;
        uint32_t expected;
    };
    // 089 reads as octal 0, stopping at 8, and 0x alone reads 0; both still succeed.
    const Case cases[] = {
        {"255", 255},        {"0xFF", 255},     {"0Xff", 255},   {"0377", 255},      {"  0x1F00", 0x1F00},
        {"0x2000junk", 0x2000}, {"12 34", 12},  {"0", 0},        {"089", 0},         {"0x", 0},
        {"4294967295", 0xFFFFFFFFu}, {"0xFFFFFFFF", 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The sentinel 77 shows whether the parser wrote the field.
        uint32_t value = 77;
        EXPECT_TRUE(ParseCNumber(c.text, value));
        EXPECT_EQ(value, c.expected);
    }
}

TEST(ParseCNumber, KeepsTheFieldWhenNoNumberCanBeRead)
{
    // Values one past 32 bits fail rather than wrap.
    for (const char* text : {"FF", "", "  ", "-", "x12", "4294967296", "0x100000000"}) {
        SCOPED_TRACE(text);
        uint32_t value = 77;
        EXPECT_FALSE(ParseCNumber(text, value));
        EXPECT_EQ(value, 77u);
    }
}

TEST(ParseHexNumber, ReadsDigitsWithOrWithoutPrefixAndGivesZeroWithout)
{
    struct Case {
        const char* text;
        uint32_t expected;
    };
    const Case cases[] = {
        {"0x2000", 0x2000}, {"2000", 0x2000}, {" 0X1f", 0x1F}, {"1FFFG", 0x1FFF}, {"", 0}, {"zz", 0}, {"0x", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseHexNumber(c.text), c.expected);
    }
}
