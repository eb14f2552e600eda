/*
 * Checks the boot-area rules: HasUsableBootData and IsBootCode on plain records, and LoadBootText,
 * which reads hex text into a boot image and sets bootDataLength, bootPattern and the returned
 * checksum. ExpectedChecksum rebuilds each image without the loader, so checksums are compared to
 * a plain computation. The cases cover the marker that sets the pattern, the C51 security range,
 * and the M0 user-boot layout, which joins a flash part and a system part into one image.
 */
#include "BootCode.h"
#include "HexLoading.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr auto C51 = GeneratorKind::C51;
constexpr auto M0 = GeneratorKind::M0;

const std::vector<uint8_t> kC51Marker = {0xA5, 0x5A, 0x3C, 0xC3};
const std::vector<uint8_t> kM0Marker = {0x88, 0x16, 0x71, 0x54};
const std::vector<uint8_t> kM0SwappedMarker = {0x71, 0x54, 0x88, 0x16};
const std::vector<uint8_t> kSixteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

struct Placed {
    uint32_t offset;
    std::vector<uint8_t> bytes;
};

// The checksum of a boot image built independently of the loader. A 32-bit image of odd size
// ends with a word whose high byte is fill.
uint16_t ExpectedChecksum(GeneratorKind kind, uint32_t size, const std::vector<Placed>& placed)
{
    // M0 sums 16-bit words low byte first, so an odd size gets one more 0xFF byte. Worked: size 3
    // holds b0 b1 b2 0xFF and sums to b0 + b1*256 + b2 + 0xFF00. Bytes placed at or beyond the
    // size are dropped.
    std::vector<uint8_t> image(kind == M0 ? size + size % 2 : size, 0xFF);
    for (const Placed& p : placed)
        for (size_t k = 0; k < p.bytes.size() && p.offset + k < size; ++k)
            image[p.offset + k] = p.bytes[k];
    uint32_t sum = 0;
    for (uint32_t i = 0; i < image.size(); ++i)
        sum += kind == C51 || i % 2 == 0 ? image[i] : image[i] * 256u;
    return static_cast<uint16_t>(sum);
}

struct TestCase {
    const char* name;
    GeneratorKind kind;
    uint32_t bootDataLength;
    uint32_t bootPattern;
    uint32_t bootSize;
    bool userBootMode;
    bool usable;
    bool bootCode;
};

TEST(BootCodeTest, BootDataAndBootCodeTests)
{
    // In this table C51 data is usable when there is data and the pattern is neither 0 nor all
    // ones, even past the boot size, and no C51 row is boot code. M0 data is usable only when
    // bootDataLength is from 1 to bootSize, whatever the pattern. For boot code, 0x54711688 counts
    // in every M0 row, while 0x16885471 counts only in user boot mode.
    const TestCase cases[] = {
        {"C51 data with a pattern", C51, 0x400, 0xC33C5AA5, 0x400, false, true, false},
        {"C51 no data", C51, 0, 0xC33C5AA5, 0x400, false, false, false},
        {"C51 pattern 0", C51, 0x400, 0, 0x400, false, false, false},
        {"C51 pattern all ones", C51, 0x400, 0xFFFFFFFF, 0x400, false, false, false},
        {"C51 data beyond the boot size", C51, 0x500, 1, 0x400, false, true, false},
        {"M0 boot code", M0, 0x200, 0x54711688, 0x200, false, true, true},
        {"M0 data beyond the boot size", M0, 0x201, 0x54711688, 0x200, false, false, true},
        {"M0 pattern not looked at for data", M0, 0x10, 0, 0x200, false, true, false},
        {"M0 no data", M0, 0, 0x54711688, 0x200, false, false, true},
        {"M0 swapped pattern", M0, 0x200, 0x16885471, 0x800, false, true, false},
        {"M0 swapped pattern in user boot mode", M0, 0x800, 0x16885471, 0x800, true, true, true},
        {"M0 boot code in user boot mode", M0, 0x800, 0x54711688, 0xE00, true, true, true},
        {"M0 other pattern in user boot mode", M0, 0x800, 0x88167154, 0xE00, true, true, false},
    };
    for (const TestCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChipRecord record(c.kind);
        record.bootDataLength = c.bootDataLength;
        record.bootPattern = c.bootPattern;
        record.bootSize = c.bootSize;
        record.userBootMode = c.userBootMode;
        EXPECT_EQ(HasUsableBootData(record), c.usable);
        EXPECT_EQ(IsBootCode(record), c.bootCode);
    }
}

struct BootLoadCase {
    const char* name;
    uint32_t bootSize;
    std::string text;
    uint32_t bootDataLength;
    uint32_t bootPattern;  // 0x0BADF00D: kept from before the load
};

// A value no load produces, so a row expecting it shows that the load left bootPattern alone.
constexpr uint32_t kEarlierPattern = 0x0BADF00D;

TEST(BootCodeTest, C51BootImageNeedsItsMarker)
{
    // The marker goes at 0x1FC, the last four bytes of a 0x200 area. The expected pattern
    // 0xC33C5AA5 is those four bytes read with the first as the lowest.
    const std::string marker = DataLine(0x1FC, kC51Marker);
    const std::string top = DataLine(0x3F0, kSixteen);
    // "top + marker" gives 0x1FC + 4 = 0x200, because records read before the marker are not
    // counted. With boot size 0x1FF the marker's last byte falls outside, so the pattern keeps its
    // earlier value while the length still reaches 0x400.
    const BootLoadCase cases[] = {
        {"marker and data up to 0x3FF", 0x400, marker + top, 0x400, 0xC33C5AA5},
        {"no marker", 0x400, top, 0, 0xFFFFFFFF},
        {"data before the marker were reset", 0x400, top + marker, 0x200, 0xC33C5AA5},
        {"every 64 KB segment lands at its low 16 bits", 0x400,
         ExtendedLinearLine(1) + marker + ExtendedLinearLine(2) + top, 0x400, 0xC33C5AA5},
        {"boot size too small for the pattern", 0x1FF, marker + top, 0x400, kEarlierPattern},
        {"unreachable extended address with the marker", 0x400, marker + ExtendedLinearLine(0x100),
         0xFFFFFFFE, 0xC33C5AA5},
    };
    TempDir folder;
    for (const BootLoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Collects any diagnostic the loads raise, such as for the unreachable extended address.
        CapturedDiagnostics diagnostics;
        ChipRecord record = MakeRecord(C51, 0x2000);
        record.bootSize = c.bootSize;
        record.bootPattern = kEarlierPattern;
        LoadBootText(folder, record, c.text, 0x1234);
        EXPECT_EQ(record.bootDataLength, c.bootDataLength);
        EXPECT_EQ(record.bootPattern, c.bootPattern);
    }
}

TEST(BootCodeTest, C51BootChecksumHasASecurityRangeExceptOnSecurityPageChips)
{
    // Boot size 0x200, code security address 0x10, two pages of 8: the range is 0x210 to 0x21F.
    const std::vector<Placed> placed = {{0x1FC, kC51Marker}, {0x210, kSixteen}};
    std::string text;
    for (const Placed& p : placed)
        text += DataLine(static_cast<uint16_t>(p.offset), p.bytes);
    // kSixteen at 0x210 lies past the boot size, so bootArea holds only the marker and 0xFF fill.
    // The range adds 1 + 2 + ... + 16 = 136 for chips that sum it.
    const uint32_t bootArea = ExpectedChecksum(C51, 0x200, placed);
    uint32_t range = 0;
    for (uint8_t byte : kSixteen)
        range += byte;

    // Only the first chip sums the range.
    const std::pair<const char*, bool> chips[] = {{"QX8A2201", false}, {"QX8B3201", true}, {"QX8B3109", true}};
    TempDir folder;
    for (const auto& [chipName, securityPage] : chips) {
        SCOPED_TRACE(chipName);
        ChipRecord record = MakeRecord(C51, 0x2000);
        record.chipName = chipName;
        record.bootSize = 0x200;
        record.codeSecurityAddress = "0x10";
        record.pageSize = "0x8";
        EXPECT_EQ(LoadBootText(folder, record, text), static_cast<uint16_t>(bootArea + (securityPage ? 0 : range)));
    }
}

TEST(BootCodeTest, M0BootImageInNormalMode)
{
    // In normal mode the M0 marker must sit at 0x1FC. Swapped bytes are still read into
    // bootPattern but give no data length. Extended linear records are ignored, so 0x3F0 lands at
    // 0x3F0 and the length reaches 0x400. Boot size 0x100 cannot hold 0x1FC, so the pattern keeps
    // its earlier value.
    const BootLoadCase cases[] = {
        {"marker", 0x200, DataLine(0x1FC, kM0Marker), 0x200, 0x54711688},
        {"swapped marker is no marker", 0x200, DataLine(0x1FC, kM0SwappedMarker), 0, 0x16885471},
        {"extended addresses are not applied", 0x400,
         DataLine(0x1FC, kM0Marker) + ExtendedLinearLine(1) + DataLine(0x3F0, kSixteen), 0x400, 0x54711688},
        {"image too small to hold the marker", 0x100, DataLine(0x10, kSixteen), 0, kEarlierPattern},
    };
    TempDir folder;
    for (const BootLoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChipRecord record = MakeRecord(M0, 0x8000);
        record.bootSize = c.bootSize;
        record.bootPattern = kEarlierPattern;
        LoadBootText(folder, record, c.text, c.bootSize);
        EXPECT_EQ(record.bootDataLength, c.bootDataLength);
        EXPECT_EQ(record.bootPattern, c.bootPattern);
    }
}

TEST(BootCodeTest, M0BootSizeZeroLoadsAnImageOfTheRomSize)
{
    TempDir folder;
    ChipRecord record = MakeRecord(M0, 0x400);
    // With boot size 0 the image and bootDataLength both take the ROM size: 0x400 bytes, summed as
    // 0x200 words.
    const uint16_t checksum = LoadBootText(folder, record, DataLine(0x1FC, kM0Marker) + DataLine(0x3F0, kSixteen), 0);
    EXPECT_EQ(checksum, ExpectedChecksum(M0, 0x400, {{0x1FC, kM0Marker}, {0x3F0, kSixteen}}));
    EXPECT_EQ(record.bootDataLength, 0x400u);
    EXPECT_FALSE(HasUsableBootData(record));  // the catalogue's boot size of 0 holds no data
}

struct UserBootCase {
    const char* name;
    uint32_t bootSize;
    std::string text;
    std::vector<Placed> placed;
    uint32_t bootDataLength;
    uint32_t bootPattern;
};

TEST(BootCodeTest, M0UserBootModeLayout)
{
    // User boot mode joins two parts. Under extended address 0, the range 0x7800..0x7FFF maps to
    // offsets 0..0x7FF. Under 0x1FFF, address 0 maps to offset 0x800, so 0x5F0 lands at 0xDF0 and
    // the marker at 0x7FFC lands at 0x7FC.
    const std::string low = ExtendedLinearLine(0);
    const std::string system = ExtendedLinearLine(0x1FFF);
    // In the first row the system part lands and is summed, yet bootDataLength stays 0x800. A
    // record is dropped whole when it starts outside the flash part, crosses 0x8000 (0x7FF8 plus
    // 16), or lands at the boot size or beyond it (system offset 0x100 becomes 0x900). With the
    // odd boot size 0x7FF, the last word takes a 0xFF high byte.
    const UserBootCase cases[] = {
        {"flash part and system part", 0xE00,
         low + DataLine(0x7800, kSixteen) + DataLine(0x7FFC, kM0Marker) + system + DataLine(0, kSixteen) +
             DataLine(0x5F0, kSixteen),
         {{0, kSixteen}, {0x7FC, kM0Marker}, {0x800, kSixteen}, {0xDF0, kSixteen}}, 0x800, 0x54711688},
        {"swapped pattern", 0x800, low + DataLine(0x7FFC, kM0SwappedMarker), {{0x7FC, kM0SwappedMarker}}, 0x800,
         0x16885471},
        {"no extended address: nothing lands", 0x800, DataLine(0x7800, kSixteen), {}, 0, 0xFFFFFFFF},
        {"low segment outside the flash part", 0x800,
         low + DataLine(0x6000, kSixteen) + DataLine(0x77F0, kSixteen) + DataLine(0x8000, kSixteen), {}, 0,
         0xFFFFFFFF},
        {"flash record that does not fit", 0x800, low + DataLine(0x7FF8, kSixteen), {}, 0, 0xFFFFFFFF},
        {"system part beyond the boot size", 0x900, system + DataLine(0x100, kSixteen), {}, 0, 0xFFFFFFFF},
        {"extended offset segments land nowhere", 0x800, ExtendedLinearLine(1) + DataLine(0x7800, kSixteen), {}, 0,
         0xFFFFFFFF},
        {"boot size too small for the pattern", 0x7FF, low + DataLine(0x7800, kSixteen), {{0, kSixteen}}, 0x10,
         kEarlierPattern},
    };
    TempDir folder;
    for (const UserBootCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChipRecord record = MakeRecord(M0, 0x6000);
        record.userBootMode = true;
        record.bootSize = c.bootSize;
        record.bootPattern = kEarlierPattern;
        EXPECT_EQ(LoadBootText(folder, record, c.text, c.bootSize), ExpectedChecksum(M0, c.bootSize, c.placed));
        EXPECT_EQ(record.bootDataLength, c.bootDataLength);
        EXPECT_EQ(record.bootPattern, c.bootPattern);
    }
}

} // namespace
