#pragma once

#include <cstdint>

// Extended-address state of the HEX file being read, kept in the chip record between records.
// The 8-bit generator uses the offset, the marker and the last value; the 32-bit generator uses
// the offset and the active flag.
struct HexAddressState {
    uint32_t offset = 0;              // added to the 16-bit address field of data records
    bool markerArmed = false;         // 8-bit: the record before was an accepted extended address
    uint16_t lastExtendedValue = 0;   // 8-bit: value of the latest extended linear address record
    bool offsetActive = false;        // 32-bit: an extended address of 1 to 0xFF is in force
};
