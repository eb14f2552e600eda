/*
 * Checks WriteFileAtomically and AtomicFileWriter. Content goes to a temporary file beside the
 * target and reaches the target name only on commit, so a failure leaves the complete earlier file
 * or nothing. FolderEntries shows that no temporary file is left behind.
 */
#include "AtomicFile.h"
#include "FolderEntries.h"
#include "TempDir.h"

#include <wx/filefn.h>
#include <wx/stream.h>

#include "WxStringPrinting.h"

#include <gtest/gtest.h>

using Names = std::vector<wxString>;

TEST(AtomicFile, WritesNewFileAndReplacesExistingOneCompletely)
{
    TempDir dir;
    const wxString path = dir.File("out.bin");
    // The embedded NUL and the explicit length of 18 check that bytes are written as counted, not
    // as a C string. The later empty write must truncate the file to zero bytes.
    ASSERT_TRUE(WriteFileAtomically(path, std::string("first\0long content", 18)));
    EXPECT_EQ(ReadFileBytes(path), std::string("first\0long content", 18));

    ASSERT_TRUE(WriteFileAtomically(path, "second"));
    EXPECT_EQ(ReadFileBytes(path), "second");
    ASSERT_TRUE(WriteFileAtomically(path, ""));
    EXPECT_EQ(ReadFileBytes(path), "");
    EXPECT_EQ(FolderEntries(dir.Path()), Names{"out.bin"});
}

TEST(AtomicFile, FolderThatCannotTakeTheFileGivesFalseAndNoFile)
{
    TempDir dir;
    EXPECT_FALSE(WriteFileAtomically(dir.File("missing") + wxFILE_SEP_PATH + "out.bin", "x"));
    // A plain file where a folder should be.
    const wxString notFolder = dir.Write("plain", "keep");
    EXPECT_FALSE(WriteFileAtomically(notFolder + wxFILE_SEP_PATH + "out.bin", "x"));
    EXPECT_EQ(FolderEntries(dir.Path()), Names{"plain"});
    EXPECT_EQ(ReadFileBytes(notFolder), "keep");
}

TEST(AtomicFile, WriteThatIsNotCommittedLeavesEarlierFileAndNoTemporary)
{
    TempDir dir;
    const wxString path = dir.Write("out.bin", "earlier");
    {
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.IsOk());
        ASSERT_TRUE(writer.Stream().WriteAll("partial", 7));
        // While the writer is open, its temporary file sits beside the target, hence two entries.
        // Leaving the scope without committing must delete it.
        EXPECT_EQ(FolderEntries(dir.Path()).size(), 2u);
    }
    EXPECT_EQ(ReadFileBytes(path), "earlier");
    EXPECT_EQ(FolderEntries(dir.Path()), Names{"out.bin"});
}

TEST(AtomicFile, FailedRenameRemovesTheTemporaryFile)
{
    TempDir dir;
    // A folder of the target's name cannot be replaced by a file.
    ASSERT_TRUE(wxMkdir(dir.File("out.bin")));
    EXPECT_FALSE(WriteFileAtomically(dir.File("out.bin"), "x"));
    EXPECT_TRUE(wxDirExists(dir.File("out.bin")));
    EXPECT_EQ(FolderEntries(dir.Path()), Names{"out.bin"});
}
