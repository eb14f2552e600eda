#pragma once

#include "ChipRecord.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

// Fills the image with the fill pattern, then reads the HEX file line by line and places its
// records by the rules of the record's generator, the kind of load and the user boot mode.
// Returns the data length (main) or boot data length (boot); 0 when the file cannot be read.
// The address state in the record is reset as the file starts. The file is read in blocks, so
// memory use does not grow with the file or with its lines.
uint32_t ReadHexRecords(ChipRecord& record, const wxString& path, std::vector<uint8_t>& image, bool isBoot);
