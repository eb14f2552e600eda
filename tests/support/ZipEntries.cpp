/*
 * Reads every entry of a zip archive, in archive order, into name and content pairs. An unopenable
 * archive gives an empty list.
 */
#include "ZipEntries.h"

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

std::vector<std::pair<wxString, std::string>> ReadZipEntries(const wxString& archivePath)
{
    std::vector<std::pair<wxString, std::string>> entries;
    wxFFileInputStream file(archivePath);
    if (!file.IsOk())
        return entries;
    wxZipInputStream zip(file);
    std::unique_ptr<wxZipEntry> entry;
    // unique_ptr owns each entry GetNextEntry returns and frees the previous one; a null entry
    // ends the loop.
    while (entry.reset(zip.GetNextEntry()), entry) {
        std::string content;
        char buffer[4096];
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0)
            content.append(buffer, zip.LastRead());
        entries.emplace_back(entry->GetName(wxPATH_UNIX), content);
    }
    return entries;
}
