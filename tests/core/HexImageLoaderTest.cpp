/*
 * Checks the main hex image loader. LoadText and LoadHexImage read Intel hex text into
 * ChipRecord::image and set the 16-bit checksum, dataLength and, for C51, the option word, and
 * FormatCodeOptionBytes reads five bytes back. Expected checksums come from ExpectedChecksum,
 * which rebuilds the image independently, so each case compares the loader with a plain
 * computation. Cases cover record order, 64 KB segments, records past the ROM or image, the C51
 * stop address and security range, and line forms.
 */
#include "CodeOptionBytes.h"
#include "HexLoading.h"
#include "RomImage.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr auto C51 = GeneratorKind::C51;
constexpr auto M0 = GeneratorKind::M0;

// Gives varied bytes for each seed, so a misplaced piece changes the sum. Worked: seed 1 gives
// 1*37+11 = 48 first, then 85.
std::vector<uint8_t> Bytes(size_t count, uint32_t seed)
{
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>((seed + i) * 37 + 11);
    return bytes;
}

struct Piece {
    uint32_t address;  // linear; a piece stays inside one 64 KB segment
    std::vector<uint8_t> bytes;
};

// Each piece gets its own extended linear address line from its top 16 bits, so pieces may come in
// any order and segment. Worked: 0x1FFF0 gives segment 1 and offset 0xFFF0.
std::string HexTextOf(const std::vector<Piece>& pieces)
{
    std::string text;
    for (const Piece& piece : pieces)
        text += ExtendedLinearLine(static_cast<uint16_t>(piece.address >> 16)) +
                DataLine(static_cast<uint16_t>(piece.address & 0xFFFF), piece.bytes);
    return text + kEndOfFileLine;
}

// The checksum computed the plain way from an image built independently of the loader.
uint16_t ExpectedChecksum(GeneratorKind kind, uint32_t romSize, uint8_t fill, const std::vector<Piece>& pieces)
{
    // A C51 image always has kC51ImageCapacity bytes and an M0 image has the ROM size. A piece is
    // copied only if it fits wholly, yet only the first romSize bytes are summed: single bytes for
    // C51 and low-byte-first words for M0.
    std::vector<uint8_t> image(kind == C51 ? kC51ImageCapacity : romSize, fill);
    for (const Piece& piece : pieces)
        if (piece.address + piece.bytes.size() <= image.size())
            std::copy(piece.bytes.begin(), piece.bytes.end(), image.begin() + piece.address);
    uint32_t sum = 0;
    for (uint32_t i = 0; i < romSize; ++i)
        sum += kind == C51 || i % 2 == 0 ? image[i] : image[i] * 256u;
    return static_cast<uint16_t>(sum);
}

struct ChecksumCase {
    const char* name;
    GeneratorKind kind;
    uint32_t romSize;
    uint8_t fill;
    std::vector<Piece> pieces;
    // The end of the highest record, even past the ROM or image. Worked: 0xFF8 + 16 = 0x1008 in
    // the "record across the ROM end" row, and 0x10020 + 17 = 0x10031 for "offset groups".
    uint32_t dataLength;
};

TEST(HexImageLoaderTest, ChecksumAndDataLengthMatchAPlainComputation)
{
    const ChecksumCase cases[] = {
        {"one record", C51, 0x1000, 0xFF, {{0, {1, 2, 3, 4}}}, 4},
        {"records out of address order", C51, 0x2000, 0xFF, {{0x1000, Bytes(16, 1)}, {0, Bytes(8, 2)}}, 0x1010},
        {"second 64 KB segment", C51, 0x20000, 0x00, {{0x1FFF0, Bytes(16, 3)}, {0x10, Bytes(3, 4)}}, 0x20000},
        {"record across the ROM end", C51, 0x1000, 0xFF, {{0xFF8, Bytes(16, 5)}}, 0x1008},
        {"record past the image is not copied", C51, kC51ImageCapacity, 0x00,
         {{0, Bytes(16, 6)}, {kC51ImageCapacity - 8, Bytes(16, 7)}}, kC51ImageCapacity + 8},
        {"words, out of order", M0, 0x400, 0xFF, {{0x3F0, Bytes(16, 8)}, {0, Bytes(21, 9)}}, 0x400},
        {"record past the ROM is not copied", M0, 0x100, 0xFF, {{0x10, Bytes(17, 10)}, {0xF8, Bytes(16, 11)}}, 0x108},
        {"offset groups", M0, 0x20000, 0x5A, {{0x10020, Bytes(17, 12)}, {0, Bytes(18, 13)}}, 0x10031},
    };
    TempDir folder;
    for (const ChecksumCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.kind == C51 ? " (C51)" : " (M0)"));
        ChipRecord record = MakeRecord(c.kind, c.romSize, c.fill);
        EXPECT_EQ(LoadText(folder, record, HexTextOf(c.pieces)), ExpectedChecksum(c.kind, c.romSize, c.fill, c.pieces));
        EXPECT_EQ(record.dataLength, c.dataLength);
    }
}

TEST(HexImageLoaderTest, ChecksumsOfSmallImages)
{
    TempDir folder;
    ChipRecord c51 = MakeRecord(C51, 0x1000);
    EXPECT_EQ(LoadText(folder, c51, ":0400000001020304F2\n"), 0xEC0E);  // 4092 bytes of 0xFF plus 1+2+3+4

    ChipRecord m0 = MakeRecord(M0, 4);
    // Words are read low byte first: 0x0201 + 0x0403 = 0x0604.
    EXPECT_EQ(LoadText(folder, m0, ":0400000001020304F2\n"), 0x0604);
    EXPECT_EQ(m0.dataLength, 4u);

    m0.romSize = 5;  // the last word's high byte lies beyond the image and reads as fill
    // 0x0201 + 0x0403 + 0xFF05 = 0x10509, kept to 16 bits as 0x0509.
    EXPECT_EQ(LoadText(folder, m0, ":050000000102030405EC\n"), 0x0509);
}

TEST(HexImageLoaderTest, NoDataGivesTheBlankImage)
{
    TempDir folder;
    const wxString missing = folder.File("missing.hex");
    // An end-of-file line alone, a missing file and a folder all give a blank image, and the 7 set
    // first shows that dataLength is reset. Worked: 0x1000 bytes of 0xFF sum to 0xFF000, or 0xF000
    // in 16 bits; as M0 words, 0x800 × 0xFFFF leaves 0xF800.
    for (const wxString& path : {folder.Write("eof.hex", kEndOfFileLine), missing, folder.Path()}) {
        SCOPED_TRACE(path.ToStdString());
        ChipRecord c51 = MakeRecord(C51, 0x1000);
        c51.dataLength = 7;
        EXPECT_EQ(LoadHexImage(c51, path, 0, false), 0xF000);
        EXPECT_EQ(c51.dataLength, 0u);
        EXPECT_EQ(c51.image, std::vector<uint8_t>(kC51ImageCapacity, 0xFF));

        ChipRecord m0 = MakeRecord(M0, 0x1000);
        EXPECT_EQ(LoadHexImage(m0, path, 0, false), 0xF800);
        EXPECT_EQ(m0.dataLength, 0u);
    }
}

struct CountCase {
    const char* name;
    std::string text;
    uint32_t dataLength;
    std::vector<std::pair<uint32_t, uint8_t>> imageBytes;  // offset, expected byte
};

TEST(HexImageLoaderTest, C51MainLoadCountsUpToTheStopAddress)
{
    // Segment 0x0100 starts at linear 0x1000000, beyond reach. In the rows, the stop record and
    // later records are copied, but dataLength counts only records read before it. An unreachable
    // address while counting sets 0xFFFFFFFE, and the next record still lands at its plain address
    // 0x10. A record at 0x2000 is dropped only right after the 0x1FFF line; otherwise that line
    // leaves offset 1 in place, so address 0 lands at 0x10000.
    const std::string outOfRange = ExtendedLinearLine(0x0100);
    // ROM size 0x3000 and code security address 0x10: the stop address is 0x3010.
    const CountCase cases[] = {
        {"stop record copied, ends the count", DataLine(0, {1}) + DataLine(0x3010, {0xAB}) + DataLine(0x3100, {2}),
         1, {{0x3010, 0xAB}, {0x3100, 2}}},
        {"records before the stop count", DataLine(0x2000, {1, 2}) + DataLine(0x3010, {0xAB}), 0x2002, {}},
        {"unreachable extended address while counting", DataLine(0, {1}) + outOfRange + DataLine(0x10, {2}),
         0xFFFFFFFE, {{0x10, 2}}},
        {"unreachable extended address after the stop", DataLine(0x3010, {0xAB}) + outOfRange, 0, {}},
        {"record at 0x2000 right after 0x1FFF is dropped", ExtendedLinearLine(0x1FFF) + DataLine(0x2000, {0xAA}),
         0, {{0x2000, 0xFF}}},
        {"record at 0x2000 later keeps the offset before 0x1FFF",
         ExtendedLinearLine(1) + ExtendedLinearLine(0x1FFF) + DataLine(0, {1}) + DataLine(0x2000, {0xAA}),
         0x12001, {{0x10000, 1}, {0x12000, 0xAA}}},
    };
    TempDir folder;
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        CapturedDiagnostics diagnostics;
        ChipRecord record = MakeRecord(C51, 0x3000);
        record.codeSecurityAddress = "0x10";
        LoadText(folder, record, c.text);
        EXPECT_EQ(record.dataLength, c.dataLength);
        for (const auto& [offset, byte] : c.imageBytes)
            EXPECT_EQ(record.image[offset], byte) << "offset 0x" << std::hex << offset;
        const bool reported = c.text.find(outOfRange) != std::string::npos;
        // The report is expected exactly once, whether the unreachable address comes before or
        // after the stop.
        EXPECT_EQ(diagnostics.Text(), reported ? "ROM Size is greater than default value(0x00FF) !\n" : "");
    }
}

TEST(HexImageLoaderTest, M0MainLoadInUserBootModeIgnoresExtendedAddresses)
{
    TempDir folder;
    ChipRecord record = MakeRecord(M0, 0x100);
    record.userBootMode = true;
    // ROM 0x100 holds 0x80 words: 0x7F of them are 0xFFFF, and the word at 0x10 is 0x0201. The
    // extended line is skipped, so dataLength is 0x10 + 2.
    EXPECT_EQ(LoadText(folder, record, ExtendedLinearLine(1) + DataLine(0x10, {0x01, 0x02})),
              static_cast<uint16_t>(0x7F * 0xFFFF + 0x0201));
    EXPECT_EQ(record.dataLength, 0x12u);
}

TEST(HexImageLoaderTest, C51SumsTheSecurityRangeAndTakesTheOptionWordFromItsEnd)
{
    // ROM 0x1000, code security address 0x100, two pages of 0x80: the range is 0x1100 to 0x11FF.
    const std::vector<Piece> pieces = {
        {0x0F10, Bytes(0xF0, 1)}, {0x1010, Bytes(0xF0, 2)}, {0x11F0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x34, 0x05}}};
    TempDir folder;
    ChipRecord record = MakeRecord(C51, 0x1000);
    record.codeSecurityAddress = "0x100";
    record.pageSize = "80";
    const uint16_t checksum = LoadText(folder, record, HexTextOf(pieces));

    uint32_t expected = ExpectedChecksum(C51, 0x1000, 0xFF, pieces);
    // The range adds its own bytes to the plain sum. Offsets 0x1100..0x11EF are unwritten fill,
    // 0x11F0..0x11FD come from the last piece, and 0x11FE..0x11FF are fill again. pageSize "80"
    // without a prefix is still read as 0x80.
    for (uint32_t offset = 0x1100; offset < 0x1200; ++offset)
        expected += offset < 0x11F0 ? 0xFF : (offset < 0x11FE ? pieces[2].bytes[offset - 0x11F0] : 0xFF);
    EXPECT_EQ(checksum, static_cast<uint16_t>(expected));
    // The word comes from the bytes at 0x11FB, 0x11FC and 0x11FD, where 0x05 * 16 + 0x34 is 0x84.
    EXPECT_EQ(record.optionWord, 0x8412);  // ((0x05 * 16 + 0x34) * 256 + 0x12)

    // With no security range, the same three bytes are taken below the ROM end, at 0xFFB..0xFFD.
    record.codeSecurityAddress.clear();
    record.pageSize.clear();
    LoadText(folder, record, DataLine(0xFFB, {0x12, 0x34, 0x05}));
    EXPECT_EQ(record.optionWord, 0x8412);
}

TEST(HexImageLoaderTest, C51ReadsOutsideTheImageAsFill)
{
    TempDir folder;
    ChipRecord record = MakeRecord(C51, kC51ImageCapacity + 0x1000, 0x01);
    // Every byte past the image reads as fill 0x01, so the sum is the ROM size less one for the
    // byte at 0, plus 0x10. The option word is (0x01 * 16 + 0x01) * 256 + 0x01 = 0x1101.
    EXPECT_EQ(LoadText(folder, record, DataLine(0, {0x10})),
              static_cast<uint16_t>(kC51ImageCapacity + 0x1000 - 1 + 0x10));
    EXPECT_EQ(record.optionWord, 0x1101);
    EXPECT_EQ(FormatCodeOptionBytes(record), "0101010101");

    // An option word end below 5 reaches in front of the image.
    record = MakeRecord(C51, 3);
    LoadText(folder, record, DataLine(0, {0x12}));
    // (0x120 + 0xFF) * 256 + 0xFF is 0x21FFF, kept to 16 bits as 0x1FFF. The five code option
    // bytes span offsets -2 to 2, and only offset 0 holds data.
    EXPECT_EQ(record.optionWord, 0x1FFF);  // ((0x12 * 16 + 0xFF) * 256 + 0xFF)
    EXPECT_EQ(FormatCodeOptionBytes(record), "FFFF12FFFF");
}

struct CodeOptionCase {
    const char* chipName;
    const char* expected;
};

TEST(HexImageLoaderTest, CodeOptionBytesComeFromTheRomEndOrForTheQX8B3109TheRangeEnd)
{
    TempDir folder;
    ChipRecord record = MakeRecord(C51, 0x1000);
    EXPECT_EQ(FormatCodeOptionBytes(record), "FFFFFFFFFF");  // nothing loaded yet

    record.codeSecurityAddress = "0x100";
    record.pageSize = "0x80";
    // The 0xEE bytes flank the five ROM-end bytes 0xFFB..0xFFF to show that the window is exactly
    // five wide. The range end 0x1200 has its own five bytes at 0x11FB.
    LoadText(folder, record, DataLine(0xFFA, {0xEE, 1, 2, 0xa, 0xb, 0xc, 0xEE}) + DataLine(0x11FB, {0xd, 0xe, 0xf, 0x10, 0x11}));
    const CodeOptionCase cases[] = {
        {"QX8B3109", "0D0E0F1011"},
        {"QX8B3109A", "01020A0B0C"},
        {"QX8B310", "01020A0B0C"},
        {"", "01020A0B0C"},
    };
    // Only the exact name in the first row reads from the range end. A longer, shorter or empty
    // name reads from the ROM end.
    for (const CodeOptionCase& c : cases) {
        SCOPED_TRACE(c.chipName);
        record.chipName = c.chipName;
        EXPECT_EQ(FormatCodeOptionBytes(record), c.expected);
    }
}

// Texts that any line reader must take as the same records.
TEST(HexImageLoaderTest, LineFormsDoNotChangeTheResult)
{
    // The line is 1 + 8 + 400 + 2 = 411 characters.
    const std::string longRecord = DataLine(0x100, Bytes(200, 1));  // longer than 259 characters
    // The short last line reads its break and the digits beyond differently in each program.
    const std::string plain = DataLine(0, {1, 2}) + longRecord + ":0300100012\n";
    std::string crlf;
    for (char c : plain)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string noFinalBreak = plain.substr(0, plain.size() - 1);
    // The data field goes on far beyond its count; only the count's bytes are data.
    const std::string hugeLine = ":FF010000" + std::string(510, '7') + std::string(1 << 20, 'Z') + "\n";

    TempDir folder;
    for (GeneratorKind kind : {C51, M0}) {
        SCOPED_TRACE(kind == C51 ? "C51" : "M0");
        ChipRecord reference = MakeRecord(kind, 0x400);
        const uint16_t checksum = LoadText(folder, reference, plain);
        // 0x100 + 200 = 0x1C8 from the long record. The short last line at 0x10 does not raise the
        // length.
        EXPECT_EQ(reference.dataLength, 0x100u + 200);
        // A leading end-of-file record does not stop the load, and CRLF or a missing final break
        // give the same checksum and length.
        for (const std::string& text : {crlf, noFinalBreak, ":00000001FF\r\n" + noFinalBreak}) {
            ChipRecord record = MakeRecord(kind, 0x400);
            EXPECT_EQ(LoadText(folder, record, text), checksum);
            EXPECT_EQ(record.dataLength, reference.dataLength);
        }

        ChipRecord huge = MakeRecord(kind, 0x400, 0x00);
        const uint16_t hugeChecksum = LoadText(folder, huge, hugeLine + DataLine(0, {0xAB}));
        // The count 0xFF reads 255 bytes of 0x77 at 0x100..0x1FE over fill 0. As M0 words, the 128
        // even offsets give low bytes and the 127 odd ones give 0x7700 each, and the later record
        // adds 0xAB at 0.
        EXPECT_EQ(hugeChecksum, static_cast<uint16_t>(kind == C51 ? 255 * 0x77 + 0xAB : 128 * 0x77 + 127 * 0x7700 + 0xAB))
            << "0x" << std::hex << hugeChecksum;
        // 0x100 + 0xFF: the bytes beyond the count are not data.
        EXPECT_EQ(huge.dataLength, 0x1FFu);
    }
}

} // namespace
