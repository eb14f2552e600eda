#pragma once

#include "ChipRecord.h"

#include <wx/string.h>

#include <cstdint>

// Loads a HEX file into the ROM image of the record's chip and returns the image's 16-bit
// checksum. size is the summed size, 0 meaning the ROM size; for boot code the 8-bit generator
// always sums the boot size, the 32-bit generator the given size. Sets the data length (main)
// or the boot data length and, when the boot image is large enough to hold it, the boot pattern
// (boot); the 8-bit generator also sets the option word and keeps the image in the record, while
// the 32-bit generator keeps only these values. A file that cannot be read gives the image of
// the fill pattern alone; the loader never rejects a file.
uint16_t LoadHexImage(ChipRecord& record, const wxString& path, uint32_t size, bool isBoot);
