#pragma once

#include <wx/string.h>

struct ChipRecord;

// Packs the files of record.fileList, in list order and dated now, into a new zip archive at
// archivePath. An item is a file path, or a file path followed by a separator and "@HEX@" or
// "@BOOTHEX@" to put that file into the archive's Hex or BootHex folder; other files go to the
// top. False when any listed file cannot be packed or the archive cannot be written; an earlier
// archive of the same name then stays as it was and no new one is left.
bool PackFiles(const ChipRecord& record, const wxString& archivePath);
