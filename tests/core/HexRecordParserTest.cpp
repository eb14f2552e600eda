/*
 * Checks how HexRecordParser decodes one line into a HexRecord, and how type 04 records change a
 * HexAddressState that the parser carries from line to line. Parse gathers the kind, the address
 * and the record.count decoded bytes into a Decoded value that gtest can compare and print. Fields
 * are read from fixed character positions with no checksum or length check. The C51 and M0 kinds
 * differ on short lines, on which type 04 lines count, and on the extended values they accept.
 * Every case builds its own state and parser, so no offset or armed marker leaks between cases.
 */
#include "HexLoading.h"
#include "HexRecord.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Plain copy of a decoded record, so expectations can be written as aggregates.
struct Decoded {
    HexRecordKind kind;
    uint32_t address;
    std::vector<uint8_t> bytes;
};

bool operator==(const Decoded& a, const Decoded& b)
{
    return a.kind == b.kind && a.address == b.address && a.bytes == b.bytes;
}

std::ostream& operator<<(std::ostream& out, const Decoded& d)
{
    out << "kind " << static_cast<int>(d.kind) << " address 0x" << std::hex << d.address << " bytes";
    for (uint8_t b : d.bytes)
        out << ' ' << static_cast<int>(b);
    // Restores decimal output, so later values printed on the same stream are not shown in hex.
    return out << std::dec;
}

Decoded Parse(HexRecordParser& parser, const std::string& line)
{
    HexRecord record;
    parser.ParseHexRecord(line, record);
    std::vector<uint8_t> bytes(record.count);
    record.CopyBytes(bytes.data());
    return {record.kind, record.address, bytes};
}

constexpr auto C51 = GeneratorKind::C51;
constexpr auto M0 = GeneratorKind::M0;
constexpr auto Data = HexRecordKind::Data;
constexpr auto Extended = HexRecordKind::ExtendedAddress;
constexpr auto Ignored = HexRecordKind::Ignored;

struct LineCase {
    const char* name;
    GeneratorKind kind;
    std::string line;  // without its line break
    Decoded expected;
};

TEST(HexRecordParserTest, DecodesEachLinePositionally)
{
    // Count FF asks for 255 bytes, which the 510 digits fill exactly, so the trailing junk is
    // never read.
    const std::string longLine = ":FF000000" + std::string(510, '7') + "junk beyond the data field";
    // Worked example: in X0210a000ffab the first character is skipped, 02 is the count, 10a0 the
    // address, 00 the type and ffab the two bytes, with no checksum needed. Past the end of a
    // short line C51 reads 0, while M0 reads the break as 0 and later positions as F. So on M0 the
    // line :02 gives address 0x0FFF and type FF.
    const LineCase cases[] = {
        {"plain data record", C51, ":0400000001020304F2", {Data, 0, {1, 2, 3, 4}}},
        {"plain data record", M0, ":0400000001020304F2", {Data, 0, {1, 2, 3, 4}}},
        {"first character not looked at, lower case digits", C51, "X0210a000ffab", {Data, 0x10A0, {0xFF, 0xAB}}},
        {"non-hex characters read as 0", M0, ":02G00000129Z", {Data, 0x0000, {0x12, 0x90}}},
        {"count taken from the line, not checked", C51, ":0100000011223344", {Data, 0, {0x11}}},
        {"short line: break and beyond read as 0", C51, ":0300100012", {Data, 0x10, {0x12, 0x00, 0x00}}},
        {"short line: break reads 0, beyond reads 15", M0, ":0300100012", {Data, 0x10, {0x12, 0x0F, 0xFF}}},
        {"CR kept inside a line reads as 0", C51, ":02000000\r1AB", {Data, 0, {0x01, 0xAB}}},
        {"empty line is an empty data record", C51, "", {Data, 0, {}}},
        {"empty line reads type FF and is ignored", M0, "", {Ignored, 0xFFFF, {}}},
        {"header cut short", M0, ":02", {Ignored, 0x0FFF, {}}},
        {"255 data bytes in one line", C51, longLine, {Data, 0, std::vector<uint8_t>(255, 0x77)}},
        {"end-of-file record", C51, ":00000001FF", {Ignored, 0, {}}},
        {"extended segment address record", M0, ":020000021000EC", {Ignored, 0, {}}},
        {"start linear address record", C51, ":0400000500001234B1", {Ignored, 0, {}}},
        {"type 04 of another length is data at its own address", C51, ":03002004123456", {Data, 0x20, {0x12, 0x34, 0x56}}},
        {"type 04 length not looked at", M0, ":05000004000112", {Extended, 0, {}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.kind == C51 ? " (C51)" : " (M0)"));
        HexAddressState state;
        HexRecordParser parser(c.kind, state);
        EXPECT_EQ(Parse(parser, c.line), c.expected);
    }
}

TEST(HexRecordParserTest, EveryCharacterReadsAsItsDigitInEveryPosition)
{
    const auto digitValue = [](unsigned char c) -> unsigned {
        if (c >= '0' && c <= '9')
            return c - '0';
        if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
            return (c | 0x20) - 'a' + 10;
        return 0;
    };
    // 16 rotations of all 256 characters put each of them at every position of a 16-digit run.
    for (unsigned shift = 0; shift < 16; ++shift) {
        SCOPED_TRACE("shift " + std::to_string(shift));
        std::string digits;
        for (unsigned i = 0; i < 256; ++i)
            digits += static_cast<char>((i + shift) & 0xFF);
        std::vector<uint8_t> expected;
        for (size_t k = 0; k < digits.size(); k += 2)
            expected.push_back(static_cast<uint8_t>(digitValue(digits[k]) << 4 | digitValue(digits[k + 1])));

        HexAddressState state;
        HexRecordParser parser(C51, state);
        // The 256 characters give 128 bytes, matching count 0x80, so every character from NUL to
        // 0xFF is decoded in this run.
        EXPECT_EQ(Parse(parser, ":80000000" + digits), (Decoded{Data, 0, expected}));
    }
}

struct SequenceCase {
    const char* name;
    GeneratorKind kind;
    std::vector<std::string> lines;
    Decoded last;  // what the last line decodes to after the others
};

TEST(HexRecordParserTest, ExtendedAddressesChangeLaterRecords)
{
    // Worked example: value 0001 gives offset 0x10000, so data at FFF0 lands at 0x1FFF0. On C51, a
    // value of 0x1FFF drops the very next record if it sits at 0x2000, while the earlier offset
    // stays for other records; any line in between, even an empty one, disarms the drop. On M0,
    // 0x0000 clears the offset, while 0x0800 and 0x1FFF leave it as it was.
    const SequenceCase cases[] = {
        {"offset added to data", C51, {":020000040001F9", ":01FFF000AA"}, {Data, 0x1FFF0, {0xAA}}},
        {"0x00FF is the highest offset", C51, {":0200000400FFFB", ":01000100AA"}, {Data, 0xFF0001, {0xAA}}},
        {"0x2000 right after 0x1FFF is dropped", C51, {":020000041FFFDC", ":01200000AA"}, {Ignored, 0x2000, {}}},
        {"0x1FFF keeps the offset for later records", C51,
         {":020000040001F9", ":020000041FFFDC", ":01100000AA"}, {Data, 0x11000, {0xAA}}},
        {"0x2000 after 0x1FFF and another record", C51,
         {":020000040002F8", ":020000041FFFDC", ":00000001FF", ":01200000AA"}, {Data, 0x22000, {0xAA}}},
        {"empty line between disarms the drop", C51,
         {":020000041FFFDC", "", ":01200000AA"}, {Data, 0x2000, {0xAA}}},
        {"type 04 of another length ignores the offset", C51,
         {":020000040003F7", ":0100100433"}, {Data, 0x10, {0x33}}},
        {"out-of-range value keeps the offset", C51,
         {":020000040004F6", ":020000040100F9", ":01000000AA"}, {Data, 0x40000, {0xAA}}},
        {"offset active from 0x0001", M0, {":020000040001F9", ":01FFF000AA"}, {Data, 0x1FFF0, {0xAA}}},
        {"0x0000 returns to no offset", M0,
         {":020000040001F9", ":020000040000FA", ":01FFF000AA"}, {Data, 0xFFF0, {0xAA}}},
        {"0x0800 is ignored", M0, {":020000040002F8", ":020000040800F2", ":01000000AA"}, {Data, 0x20000, {0xAA}}},
        {"0x1FFF keeps the offset", M0, {":020000040002F8", ":020000041FFFDC", ":01000000AA"}, {Data, 0x20000, {0xAA}}},
        {"0x2000 after 0x1FFF is data", M0, {":020000041FFFDC", ":01200000AA"}, {Data, 0x2000, {0xAA}}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.kind == C51 ? " (C51)" : " (M0)"));
        // Captures the out-of-range message, so cases that provoke it print nothing to std::cout.
        CapturedDiagnostics diagnostics;
        HexAddressState state;
        HexRecordParser parser(c.kind, state);
        // All lines but the last are parsed only for their effect on the shared state.
        for (size_t i = 0; i + 1 < c.lines.size(); ++i)
            Parse(parser, c.lines[i]);
        EXPECT_EQ(Parse(parser, c.lines.back()), c.last);
    }
}

// 0x0100 is one past the C51 limit. The record reads as OutOfRange, writes one diagnostic line,
// disarms the marker and records the value, but the offset 0x10000 set by 0x0001 stays.
TEST(HexRecordParserTest, C51ReportsExtendedAddressesBeyond0x00FF)
{
    CapturedDiagnostics diagnostics;
    HexAddressState state;
    HexRecordParser parser(C51, state);
    Parse(parser, ":020000040001F9");
    EXPECT_EQ(Parse(parser, ":020000040100F9").kind, HexRecordKind::OutOfRange);
    EXPECT_EQ(diagnostics.Text(), "ROM Size is greater than default value(0x00FF) !\n");
    EXPECT_FALSE(state.markerArmed);
    EXPECT_EQ(state.lastExtendedValue, 0x0100);
    EXPECT_EQ(state.offset, 0x10000u);
}

// The parsers are given states still holding offset 0x30000 and set flags, yet neither record is
// dropped or moved: C51 keeps its data at 0x2000 and M0 keeps its data at 0.
TEST(HexRecordParserTest, EachFileStartsFromAFreshAddressState)
{
    HexAddressState state{0x30000, true, 0x1FFF, true};
    HexRecordParser c51(C51, state);
    EXPECT_EQ(Parse(c51, ":01200000AA"), (Decoded{Data, 0x2000, {0xAA}}));

    state = HexAddressState{0x30000, false, 0, true};
    HexRecordParser m0(M0, state);
    EXPECT_EQ(m0.Segment(), HexSegment::None);
    EXPECT_EQ(Parse(m0, ":01000000AA").address, 0u);
    EXPECT_EQ(state.offset, 0x30000u);  // kept, but inactive until the next extended address
}

// Of the values shown, only 0x0000 and 0x1FFF move the segment, to Low and to System. 0x0001 at
// the start leaves None, and 0x0003 and 0x0800 keep the segment already set.
TEST(HexRecordParserTest, M0SegmentFollowsExtendedAddresses)
{
    HexAddressState state;
    HexRecordParser parser(M0, state);
    const std::pair<const char*, HexSegment> steps[] = {
        {":020000040001F9", HexSegment::None},  {":020000040000FA", HexSegment::Low},
        {":020000040003F7", HexSegment::Low},   {":020000041FFFDC", HexSegment::System},
        {":020000040800F2", HexSegment::System}, {":020000040000FA", HexSegment::Low},
    };
    for (const auto& [line, segment] : steps) {
        SCOPED_TRACE(line);
        Parse(parser, line);
        EXPECT_EQ(parser.Segment(), segment);
    }
}

} // namespace
