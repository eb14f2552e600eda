#pragma once

#include <wx/string.h>

struct ChipRecord;

// Writes the package description file (".qx51" or ".qx32", after record.kind) that tells the chip
// maker what to program: the chip, the firmware and its checksum, the ROM layout and, where the
// chip has them, the boot code or the CS2 limits. Replaces an existing file completely; false
// when the file cannot be written, an earlier file of the same name then staying as it was.
bool WritePackageDescription(const ChipRecord& record, const wxString& path);
