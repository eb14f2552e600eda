/*
 * Checks ParseCommandLine, which finds the case-sensitive "/Chip:" and "/Product:" switches. The
 * chip name runs to the next blank, and the product runs to the end of the line, trailing blanks
 * included.
 */
#include "CommandLine.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

TEST(ParseCommandLine, TakesChipUpToTheBlankAndProductToTheEnd)
{
    struct Case {
        const char* line;
        bool hasChip;
        const char* chip;
        bool hasProduct;
        const char* product;
    };
    // "/Product:" counts only after "/Chip:", as the row with the switches reversed shows. An
    // empty value still sets its flag.
    const Case cases[] = {
        {"C:\\Suite\\fb.exe", false, "", false, ""},
        {"", false, "", false, ""},
        {"fb /Chip:QX8A2201", true, "QX8A2201", false, ""},
        {"fb /Chip:qx8a2201 /Product:Remote Control", true, "qx8a2201", true, "Remote Control"},
        {"fb /Product:Y /Chip:X", true, "X", false, ""},
        {"fb /Chip:X /Product:", true, "X", true, ""},
        {"fb /Chip: /Product:2", true, "", true, "2"},
        {"fb /chip:X", false, "", false, ""},
        {"fb /Chip:X extra /Product:3  ", true, "X", true, "3  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const CommandLineOrder order = ParseCommandLine(c.line);
        EXPECT_EQ(order.hasChip, c.hasChip);
        EXPECT_EQ(order.chip, c.chip);
        EXPECT_EQ(order.hasProduct, c.hasProduct);
        EXPECT_EQ(order.product, c.product);
    }
}
