/*
 * Loads a HEX file through ReadHexRecords and turns the image into the checksum, data lengths,
 * boot pattern and option word kept in the chip record. The 8-bit path reads into the record's own
 * image, sized to a fixed capacity, and sums two areas: the summed area and the security range
 * found after it. It then reads the option word just below that range's end. The 32-bit path reads
 * into a local image sized to the summed size and sums it as little-endian words. LoadHexImage
 * picks the path by the record's generator kind.
 */
#include "HexImageLoader.h"

#include "ChipNames.h"
#include "HexRecordReader.h"
#include "RomImage.h"
#include "SecurityRange.h"

#include <vector>

namespace {

// The boot pattern is the 32-bit little-endian word at 0x1FC, read only when the boot size reaches
// 0x200, so that all four bytes lie inside it.
constexpr uint64_t kBootPatternOffset = 0x1FC;
constexpr uint32_t kBootPatternMinSize = 0x200;
// In user boot mode the pattern is the last word of the 2 KB flash part.
constexpr uint64_t kUserBootPatternOffset = 0x7FC;
// 0x7FC plus four bytes ends exactly at 0x800, the minimum size.
constexpr uint32_t kUserBootPatternMinSize = 0x800;

// The option bytes end the security range (or the summed area when there is none).
uint16_t OptionWord(const ChipRecord& record, uint64_t end)
{
    // Example: bytes 0x12, 0x34 and 0x05 at end-5, end-4 and end-3 give (0x05*16+0x34)*256+0x12 =
    // 0x8412, kept to 16 bits.
    const uint32_t word = (ImageByteOrFill(record, end - 3) * 16u + ImageByteOrFill(record, end - 4)) * 256u +
                          ImageByteOrFill(record, end - 5);
    return static_cast<uint16_t>(word);
}

uint16_t LoadC51HexImage(ChipRecord& record, const wxString& path, uint32_t size, bool isBoot)
{
    const uint8_t fill = FillByte(record);
    // The image always takes the fixed capacity, whatever the summed size; ReadHexRecords then
    // covers all of it with the fill byte.
    record.image.resize(kC51ImageCapacity);
    const uint32_t end = ReadHexRecords(record, path, record.image, isBoot);

    // The summed size is the caller's size, or the ROM size when size is 0, e.g. size 0 with a ROM
    // size of 0x4000 sums 0x4000 bytes.
    uint64_t summed = size != 0 ? size : record.romSize;
    if (isBoot) {
        record.bootDataLength = end;
        // For boot code the record's boot size replaces the summed size chosen above.
        summed = record.bootSize;
        if (record.bootSize >= kBootPatternMinSize)
            record.bootPattern = ReadLittleEndian32(record.image, fill, kBootPatternOffset);
    } else {
        record.dataLength = end;
    }

    // A security-page chip's boot code has no security range of its own.
    const bool hasSecurityRange = !isBoot || !IsSecurityPageChip(record.chipName);
    // With no security range, start and end both equal summed, so the second sum adds nothing and
    // the option word is read just below summed.
    const SecurityRange range = hasSecurityRange ? SecurityRangeAfter(record, summed) : SecurityRange{summed, summed};
    // The sum is built in 32 bits and only its low 16 bits are returned.
    const uint32_t sum = SumBytes(record.image, fill, 0, summed) + SumBytes(record.image, fill, range.start, range.end);
    record.optionWord = OptionWord(record, range.end);
    return static_cast<uint16_t>(sum);
}

uint16_t LoadM0HexImage(ChipRecord& record, const wxString& path, uint32_t size, bool isBoot)
{
    const uint8_t fill = FillByte(record);
    if (size == 0)
        size = record.romSize;
    // This image exists only for the call; only the lengths, the pattern and the checksum outlive
    // it.
    std::vector<uint8_t> image(size);
    const uint32_t end = ReadHexRecords(record, path, image, isBoot);

    if (isBoot) {
        record.bootDataLength = end;
        // User boot mode moves the pattern to 0x7FC and needs at least 0x800 bytes; otherwise the
        // 0x1FC/0x200 rule holds.
        const uint32_t patternMinSize = record.userBootMode ? kUserBootPatternMinSize : kBootPatternMinSize;
        const uint64_t patternOffset = record.userBootMode ? kUserBootPatternOffset : kBootPatternOffset;
        if (size >= patternMinSize)
            record.bootPattern = ReadLittleEndian32(image, fill, patternOffset);
    } else {
        record.dataLength = end;
    }
    return static_cast<uint16_t>(SumLittleEndianWords(image, fill));
}

} // namespace

uint16_t LoadHexImage(ChipRecord& record, const wxString& path, uint32_t size, bool isBoot)
{
    return record.kind == GeneratorKind::C51 ? LoadC51HexImage(record, path, size, isBoot)
                                             : LoadM0HexImage(record, path, size, isBoot);
}
