/*
 * Builds a zip archive from a record's file list. ArchiveItemOf maps each list item to a source
 * file and an entry name, and AddEntry copies one file in. PackFiles writes all of them through an
 * atomic writer that is committed only after the archive has closed.
 */
#include "ZipPackager.h"

#include "AtomicFile.h"
#include "ChipRecord.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace {

struct ArchiveItem {
    wxString file;
    wxString entryName;
};

ArchiveItem ArchiveItemOf(const wxString& item)
{
    // For "/fw/a.hex/@HEX@" the file is "/fw/a.hex" and the entry is "Hex/a.hex"; any other last
    // part leaves the item as a plain path.
    const size_t separator = item.find_last_of(wxFileName::GetPathSeparators());
    if (separator != wxString::npos) {
        const wxString markedFile = item.substr(0, separator);
        const wxString marker = item.substr(separator + 1);
        if (marker == "@HEX@")
            return {markedFile, "Hex/" + wxFileName(markedFile).GetFullName()};
        if (marker == "@BOOTHEX@")
            return {markedFile, "BootHex/" + wxFileName(markedFile).GetFullName()};
    }
    return {item, wxFileName(item).GetFullName()};
}

bool AddEntry(wxZipOutputStream& zip, const ArchiveItem& item)
{
    wxFFileInputStream input(item.file);
    if (!input.IsOk() || !zip.PutNextEntry(item.entryName, wxDateTime::Now()))
        return false;
    zip.Write(input);
    // Copying stops at the end of the file or at the first read or write error.
    return input.GetLastError() == wxSTREAM_EOF && zip.IsOk();
}

} // namespace

bool PackFiles(const ChipRecord& record, const wxString& archivePath)
{
    // wxLogNull keeps failed opens and writes from showing log messages; the boolean result
    // reports them instead.
    wxLogNull noLog;
    AtomicFileWriter archive(archivePath);
    if (!archive.IsOk())
        return false;
    wxZipOutputStream zip(archive.Stream());
    for (const wxString& item : record.fileList) {
        if (!AddEntry(zip, ArchiveItemOf(item)))
            return false;
    }
    // Close writes the archive's directory, so it must succeed before Commit replaces the target.
    return zip.Close() && archive.Commit();
}
