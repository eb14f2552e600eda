/*
 * Checks PackFiles, which writes the files listed in a ChipRecord into a zip archive. ReadArchive
 * reopens the result with the wxWidgets zip reader and collects each entry's name, bytes and time
 * in stored order, so tests can compare whole archives. The cases cover marked paths that place a
 * file in a subfolder, an empty list, and rewriting over an earlier archive. They also cover
 * failures, which must leave the folder exactly as it was.
 */
#include "ChipRecord.h"
#include "FolderEntries.h"
#include "TempDir.h"
#include "ZipPackager.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Names = std::vector<wxString>;

// One entry as read back: its name with forward slashes, its full uncompressed content, and the
// time stored in the zip header.
struct Entry {
    wxString name;
    std::string content;
    wxDateTime date;
};

// The archive's entries in stored order; fails the test unless the archive reads through cleanly.
std::vector<Entry> ReadArchive(const wxString& path)
{
    // The reader logs a harmless seek error on an archive without entries.
    wxLogNull noLog;
    std::vector<Entry> entries;
    wxFFileInputStream file(path);
    EXPECT_TRUE(file.IsOk());
    wxZipInputStream zip(file);
    EXPECT_TRUE(zip.IsOk());
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        std::string content;
        char buffer[4096];
        // Reads 4 KB pieces until LastRead gives zero, appending only the bytes actually read, so
        // a short last piece is not padded.
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0)
            content.append(buffer, zip.LastRead());
        // End of stream right after the last byte shows the entry decompressed fully; any other
        // error state fails the test for that entry.
        EXPECT_EQ(zip.GetLastError(), wxSTREAM_EOF) << entry->GetName(wxPATH_UNIX);
        entries.push_back({entry->GetName(wxPATH_UNIX), content, entry->GetDateTime()});
    }
    // After GetNextEntry returns null, EOF rather than a read error shows the entry list was
    // walked to its end.
    EXPECT_EQ(zip.GetLastError(), wxSTREAM_EOF);
    return entries;
}

Names EntryNames(const std::vector<Entry>& entries)
{
    Names names;
    for (const Entry& entry : entries)
        names.push_back(entry.name);
    return names;
}

// Appends the marker as if it were one more path component, e.g. dir/fw.hex/@HEX@. The expected
// names below show that PackFiles puts such a file in a named folder.
wxString Marked(const wxString& path, const char* marker)
{
    return path + wxFILE_SEP_PATH + marker;
}

} // namespace

TEST(ZipPackager, PacksListedFilesInOrderWithMarkedOnesInTheirFolders)
{
    TempDir dir;
    const wxString boot = dir.Write("boot" + wxString(wxFILE_SEP_PATH) + "b.hex", ":boot");
    const wxString firmware = dir.Write("fw.hex", ":firmware");
    const wxString description = dir.Write("fw.qx32", "[General]\r\n");
    const wxString document = dir.Write("fw_approval.doc", std::string(50000, 'd'));
    const wxString copy = dir.Write("copy" + wxString(wxFILE_SEP_PATH) + "fw.hex", ":copy");
    const wxDateTime longAgo(1, wxDateTime::Jan, 2001);
    // The firmware is back-dated so the date check below can tell packing time from the file's own
    // time stamp.
    ASSERT_TRUE(wxFileName(firmware).SetTimes(&longAgo, &longAgo, nullptr));
    ChipRecord record(GeneratorKind::M0);
    // fw.hex is listed once marked and once plain, and a second fw.hex comes from another folder.
    // The expected names show that duplicates are kept and that plain entries lose their folder.
    record.fileList = {Marked(boot, "@BOOTHEX@"), Marked(firmware, "@HEX@"), description, document, firmware, copy};

    // Taken before packing, so every entry's date can be compared with it.
    const wxDateTime before = wxDateTime::Now();
    ASSERT_TRUE(PackFiles(record, dir.File("fw_approval.zip")));
    const std::vector<Entry> entries = ReadArchive(dir.File("fw_approval.zip"));
    ASSERT_EQ(EntryNames(entries),
              (Names{"BootHex/b.hex", "Hex/fw.hex", "fw.qx32", "fw_approval.doc", "fw.hex", "fw.hex"}));
    const std::string contents[] = {":boot", ":firmware", "[General]\r\n", std::string(50000, 'd'), ":firmware", ":copy"};
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(entries[i].content, contents[i]);
        // Dated when packed, not with the file's own time stamp (zip times have 2 s steps).
        EXPECT_GE(entries[i].date, before.Subtract(wxTimeSpan::Seconds(2)));
    }
}

TEST(ZipPackager, EmptyListGivesValidEmptyArchive)
{
    TempDir dir;
    const ChipRecord record(GeneratorKind::C51);
    ASSERT_TRUE(PackFiles(record, dir.File("fw_approval.zip")));
    EXPECT_TRUE(ReadArchive(dir.File("fw_approval.zip")).empty());
}

TEST(ZipPackager, ReplacesEarlierArchiveInsteadOfExtendingIt)
{
    TempDir dir;
    ChipRecord record(GeneratorKind::C51);
    record.fileList = {dir.Write("old.txt", "old")};
    ASSERT_TRUE(PackFiles(record, dir.File("fw_approval.zip")));
    // The second list holds only new.txt, so an archive that had been extended would still show
    // old.txt.
    record.fileList = {dir.Write("new.txt", "new")};
    ASSERT_TRUE(PackFiles(record, dir.File("fw_approval.zip")));
    EXPECT_EQ(EntryNames(ReadArchive(dir.File("fw_approval.zip"))), Names{"new.txt"});
}

TEST(ZipPackager, FileThatCannotBePackedOrArchiveThatCannotBeWrittenLeavesNoNewArchive)
{
    TempDir dir;
    const wxString firmware = dir.Write("fw.hex", ":firmware");
    // An earlier archive whose bytes must survive every failing case.
    const wxString archive = dir.Write("fw_approval.zip", "earlier archive");
    const struct {
        const char* name;
        std::vector<wxString> fileList;
        wxString archivePath;
    } cases[] = {
        {"missing file", {firmware, dir.File("gone.qx51")}, archive},
        {"missing marked file", {Marked(dir.File("gone.hex"), "@HEX@"), firmware}, archive},
        {"bare marker", {"@BOOTHEX@"}, archive},
        {"folder listed", {dir.Path()}, archive},
        {"no such folder", {firmware}, dir.File("missing") + wxFILE_SEP_PATH + "fw_approval.zip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChipRecord record(GeneratorKind::M0);
        record.fileList = c.fileList;
        EXPECT_FALSE(PackFiles(record, c.archivePath));
        // The earlier archive keeps its bytes, and the folder gains no other file. A failed pack
        // therefore leaves neither a partial archive nor a leftover temporary one.
        EXPECT_EQ(ReadFileBytes(archive), "earlier archive");
        EXPECT_EQ(FolderEntries(dir.Path()), (Names{"fw.hex", "fw_approval.zip"}));
    }
}
