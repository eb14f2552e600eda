#include <gtest/gtest.h>

#include <wx/init.h>
#include <wx/log.h>

// wxBase needs initialising for its string conversions and file system calls; log messages go
// to stderr instead of waiting for a GUI that does not exist.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    wxLog::SetActiveTarget(new wxLogStderr);
    return RUN_ALL_TESTS();
}
