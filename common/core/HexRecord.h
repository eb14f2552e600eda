#pragma once

#include "GeneratorKind.h"
#include "HexAddressState.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// What one line of a HEX file means to the loader.
enum class HexRecordKind {
    Data,             // yields `count` bytes for `address` (a count of 0 yields nothing)
    ExtendedAddress,  // changed the address state; no data
    OutOfRange,       // 8-bit: an extended address beyond the chips' reach; no data
    Ignored,          // any other record type, or a dropped record; no data
};

// The linear segment a 32-bit boot file is in, which the user boot mode layout depends on.
enum class HexSegment { None, Low, System };

struct HexRecord {
    HexRecordKind kind = HexRecordKind::Ignored;
    uint16_t addressField = 0;
    // The address field plus the extended address in force: in the 8-bit generator the offset
    // (none for a type 04 record that is not 2 bytes long), in the 32-bit one the offset while
    // it is active.
    uint32_t address = 0;
    uint16_t count = 0;  // data bytes yielded
    // The data field's digits, decoded only where the bytes are wanted; valid while the line's
    // text is and until the parser reads the next line.
    const char* dataDigits = nullptr;

    // Writes the `count` data bytes to dest.
    void CopyBytes(uint8_t* dest) const;
};

// The longest start of a line that decoding looks at: the skipped first character, the count,
// address and type digits and the largest data field. Later characters never matter.
constexpr size_t kHexLineDecodedChars = 1 + 8 + 2 * 255;

// Decodes the lines of one HEX file in file order. Decoding is positional and never fails, so
// that checksums match what the maker computes from the same file: the first character is
// skipped, every later one is one hexadecimal digit (anything but 0-9, a-f, A-F reads as 0), the
// line break reads as 0, and digits beyond it read as 0 (8-bit) or 15 (32-bit). The record
// checksum is not verified and the count is not compared with the line's length.
class HexRecordParser {
public:
    // A new file: resets the address state as every load does. The 32-bit generator's offset
    // keeps its value; it matters only once an extended address has made it active again.
    HexRecordParser(GeneratorKind kind, HexAddressState& state);

    // line: the characters of one line without its line break.
    void ParseHexRecord(std::string_view line, HexRecord& record);

    HexSegment Segment() const { return m_segment; }

private:
    // The line's first `chars` characters, padded as the decoding rules say when it is shorter.
    const char* Readable(std::string_view line, size_t chars);
    void YieldData(std::string_view line, unsigned count, HexRecord& record);
    uint16_t ExtendedValue(std::string_view line);
    void ParseC51(std::string_view line, unsigned count, unsigned type, HexRecord& record);
    void ParseM0(std::string_view line, unsigned count, unsigned type, HexRecord& record);

    GeneratorKind m_kind;
    HexAddressState& m_state;
    HexSegment m_segment = HexSegment::None;
    char m_beyondEnd;
    char m_padded[kHexLineDecodedChars];
};
