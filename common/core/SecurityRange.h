#pragma once

#include "ChipRecord.h"

#include <cstdint>

// The 8-bit generator's security range: it starts at the code security address past a summed
// area and is two pages long. Its bytes count in the checksum and its end holds the option
// bytes. Offsets are 64-bit so that no catalogue value can wrap them back into the image.
struct SecurityRange {
    uint64_t start;
    uint64_t end;
};

// The range after the first `size` bytes, from the record's code security address and page
// size texts (hexadecimal; 0 when empty or unreadable).
SecurityRange SecurityRangeAfter(const ChipRecord& record, uint64_t size);
