/*
 * Reads bytes, 32-bit words and sums from a ROM image, with the fill byte standing in for every
 * offset at or past the image's end, so callers may pass any 64-bit offset.
 */
#include "RomImage.h"

#include <algorithm>

uint8_t ImageByteOrFill(const std::vector<uint8_t>& image, uint8_t fill, uint64_t offset)
{
    return offset < image.size() ? image[static_cast<size_t>(offset)] : fill;
}

uint8_t ImageByteOrFill(const ChipRecord& record, uint64_t offset)
{
    return ImageByteOrFill(record.image, FillByte(record), offset);
}

uint32_t ReadLittleEndian32(const std::vector<uint8_t>& image, uint8_t fill, uint64_t offset)
{
    uint32_t value = 0;
    for (unsigned k = 0; k < 4; ++k)
        value |= static_cast<uint32_t>(ImageByteOrFill(image, fill, offset + k)) << (8 * k);
    return value;
}

uint32_t SumBytes(const std::vector<uint8_t>& image, uint8_t fill, uint64_t begin, uint64_t end)
{
    if (end <= begin)
        return 0;
    const uint64_t insideEnd = std::min<uint64_t>(end, image.size());
    uint32_t sum = 0;
    for (uint64_t i = begin; i < insideEnd; ++i)
        sum += image[static_cast<size_t>(i)];
    // Bytes past the image count as fill: for a 4-byte image, begin 2 and end 10 sum bytes 2 and 3
    // plus six fill bytes.
    const uint64_t outside = end - std::max(begin, insideEnd);
    return sum + static_cast<uint32_t>(outside) * fill;
}

uint32_t SumLittleEndianWords(const std::vector<uint8_t>& image, uint8_t fill)
{
    const size_t pairedEnd = image.size() & ~static_cast<size_t>(1);
    uint32_t sum = 0;
    for (size_t i = 0; i < pairedEnd; i += 2)
        sum += image[i] + 256u * image[i + 1];
    if (pairedEnd < image.size())
        sum += image[pairedEnd] + 256u * fill;
    return sum;
}
