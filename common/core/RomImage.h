#pragma once

#include "ChipRecord.h"

#include <cstdint>
#include <vector>

// The ROM image is a plain byte array (the 8-bit generator keeps it in the chip record). Reads
// that fall outside it, through catalogue values beyond the capacity or too small an image,
// take the fill pattern's low byte, so nothing outside the image is ever touched.

// Capacity of the 8-bit generator's image, for main firmware and boot code alike.
constexpr uint32_t kC51ImageCapacity = 716800;

inline uint8_t FillByte(const ChipRecord& record)
{
    return static_cast<uint8_t>(record.fillPattern & 0xFF);
}

uint8_t ImageByteOrFill(const std::vector<uint8_t>& image, uint8_t fill, uint64_t offset);
// The byte of the record's own image (8-bit generator).
uint8_t ImageByteOrFill(const ChipRecord& record, uint64_t offset);

// The four bytes from offset on as a little-endian 32-bit value.
uint32_t ReadLittleEndian32(const std::vector<uint8_t>& image, uint8_t fill, uint64_t offset);

// Sums modulo 2^32, which keeps the 16-bit checksums exact.
// Bytes at offsets begin to end - 1.
uint32_t SumBytes(const std::vector<uint8_t>& image, uint8_t fill, uint64_t begin, uint64_t end);
// The whole image read as little-endian 16-bit words; an odd size ends with a word whose high
// byte lies beyond the image.
uint32_t SumLittleEndianWords(const std::vector<uint8_t>& image, uint8_t fill);
