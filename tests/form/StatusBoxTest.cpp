/*
 * Checks that StatusBox appends a message only if its text is not already contained anywhere in
 * the box. Clear allows the message again, and Text ends each line with a newline.
 */
#include "StatusBox.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

TEST(StatusBox, ShowsAMessageOnceUntilCleared)
{
    StatusBox status;
    status.Append("Invalid Chip Name!");
    status.Append("Invalid Chip Name!");
    EXPECT_EQ(status.Text(), "Invalid Chip Name!\n");
    status.Clear();
    status.Append("Invalid Chip Name!");
    EXPECT_EQ(status.Text(), "Invalid Chip Name!\n");
}

TEST(StatusBox, SuppressesAMessageContainedAnywhereInTheText)
{
    StatusBox status;
    status.Append("Open OPTIONS_X.a51 Failed!!");
    status.Append("Failed");
    status.Append("LVD :");
    EXPECT_EQ(status.Lines(), (std::vector<wxString>{"Open OPTIONS_X.a51 Failed!!", "LVD :"}));
}
