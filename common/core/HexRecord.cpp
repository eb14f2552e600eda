/*
 * Decodes HEX lines positionally into HexRecord values, keeping the extended-address state that
 * spans a file in the caller's HexAddressState. ParseHexRecord decodes the count, address and type
 * from the header, then ParseC51 or ParseM0 applies that generator's rules to type 00 and 04
 * records. Data bytes stay as a pointer to their digits until CopyBytes decodes them, eight at a
 * time where SSE2 is available. Readable pads short lines into m_padded, so a record's digits may
 * point into the parser and are overwritten by the next line.
 */
#include "HexRecord.h"

#include "HexDiagnostics.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#if defined(__SSE2__) || defined(_M_X64)
#define QX_HEX_SSE2 1
#include <emmintrin.h>
#else
#define QX_HEX_SSE2 0
#endif

namespace {

// One start character plus two count, four address and two type digits; an extended-address value
// needs four digits more.
constexpr size_t kHeaderChars = 1 + 8;
constexpr size_t kExtendedValueChars = kHeaderChars + 4;

constexpr uint8_t DigitValue(unsigned c)
{
    // Any other character gives 0, so 'g' and ' ' both read as the digit 0.
    return c >= '0' && c <= '9'   ? static_cast<uint8_t>(c - '0')
           : c >= 'a' && c <= 'f' ? static_cast<uint8_t>(c - 'a' + 10)
           : c >= 'A' && c <= 'F' ? static_cast<uint8_t>(c - 'A' + 10)
                                  : 0;
}

// The value of every character read as a hexadecimal digit.
struct DigitTable {
    constexpr DigitTable() : values()
    {
        for (unsigned c = 0; c < 256; ++c)
            values[c] = DigitValue(c);
    }
    uint8_t values[256];
};

// Built at compile time; indexing by the character as unsigned char covers all 256 byte values.
constexpr DigitTable kDigits;

inline uint8_t DecodeByte(const char* digits)
{
    // Example: "3A" gives 3 << 4 | 10 = 0x3A.
    return static_cast<uint8_t>(kDigits.values[static_cast<unsigned char>(digits[0])] << 4 |
                                kDigits.values[static_cast<unsigned char>(digits[1])]);
}

#if QX_HEX_SSE2
// Sixteen digit characters to eight bytes, by the same rules as the table.
inline void DecodeEightBytes(const char* digits, uint8_t* dest)
{
    const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(digits));
    // Signed compares: characters from 0x80 on are negative and fall in no range.
    const auto within = [](__m128i c, char first, char last) {
        return _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8(static_cast<char>(first - 1))),
                             _mm_cmplt_epi8(c, _mm_set1_epi8(static_cast<char>(last + 1))));
    };
    // Setting bit 5 folds A-F onto a-f and no other character onto them.
    const __m128i folded = _mm_or_si128(chars, _mm_set1_epi8(0x20));
    // The two masks never both match, and a character matching neither gives 0, as DigitValue
    // does.
    const __m128i values =
        _mm_or_si128(_mm_and_si128(within(chars, '0', '9'), _mm_sub_epi8(chars, _mm_set1_epi8('0'))),
                     _mm_and_si128(within(folded, 'a', 'f'), _mm_sub_epi8(folded, _mm_set1_epi8('a' - 10))));
    // Each 16-bit lane holds a high digit in its low byte and the low digit in its high byte.
    const __m128i high = _mm_slli_epi16(_mm_and_si128(values, _mm_set1_epi16(0x00FF)), 4);
    const __m128i bytes = _mm_or_si128(high, _mm_srli_epi16(values, 8));
    // Every lane is at most 0xFF, so the saturating pack keeps it exactly; only the low eight
    // bytes are stored.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dest), _mm_packus_epi16(bytes, bytes));
}
#endif

} // namespace

HexRecordParser::HexRecordParser(GeneratorKind kind, HexAddressState& state)
    : m_kind(kind), m_state(state), m_beyondEnd(kind == GeneratorKind::C51 ? '0' : 'F')
{
    // The 8-bit generator resets offset, marker and last value; the 32-bit one only deactivates
    // its offset.
    if (m_kind == GeneratorKind::C51) {
        m_state.offset = 0;
        m_state.markerArmed = false;
        m_state.lastExtendedValue = 0;
    } else {
        m_state.offsetActive = false;
    }
}

const char* HexRecordParser::Readable(std::string_view line, size_t chars)
{
    // Lines long enough are read in place; a shorter line is copied, the line break is written
    // back as '\n' (which reads as 0) and the rest is padded with m_beyondEnd. Example: ":02" with
    // chars 9 becomes ":02\n" plus five padding characters.
    if (line.size() >= chars)
        return line.data();
    std::memcpy(m_padded, line.data(), line.size());
    m_padded[line.size()] = '\n';
    std::fill(m_padded + line.size() + 1, m_padded + chars, m_beyondEnd);
    return m_padded;
}

void HexRecordParser::ParseHexRecord(std::string_view line, HexRecord& record)
{
    const char* digits = Readable(line, kHeaderChars) + 1;
    const unsigned count = DecodeByte(digits);
    record.addressField = static_cast<uint16_t>(DecodeByte(digits + 2) << 8 | DecodeByte(digits + 4));
    const unsigned type = DecodeByte(digits + 6);
    // Defaults set before dispatch, so any record type ParseC51 or ParseM0 does not handle stays
    // Ignored with no offset and no data.
    record.kind = HexRecordKind::Ignored;
    record.address = record.addressField;
    record.count = 0;
    if (m_kind == GeneratorKind::C51)
        ParseC51(line, count, type, record);
    else
        ParseM0(line, count, type, record);
}

void HexRecord::CopyBytes(uint8_t* dest) const
{
    // Locals: a byte store could alias the record's own fields, which would reload them.
    const char* const digits = dataDigits;
    const unsigned bytes = count;
    unsigned k = 0;
#if QX_HEX_SSE2
    // Whole groups of eight go through SSE2 and the rest byte by byte, e.g. a count of 20 is two
    // groups and four single bytes.
    for (; k + 8 <= bytes; k += 8)
        DecodeEightBytes(digits + 2 * k, dest + k);
#endif
    for (; k < bytes; ++k)
        dest[k] = DecodeByte(digits + 2 * k);
}

void HexRecordParser::YieldData(std::string_view line, unsigned count, HexRecord& record)
{
    // When the line is shorter than its count claims, the digits point into m_padded and the
    // missing ones read as padding.
    record.dataDigits = Readable(line, kHeaderChars + 2 * count) + kHeaderChars;
    record.kind = HexRecordKind::Data;
    record.count = static_cast<uint16_t>(count);
}

uint16_t HexRecordParser::ExtendedValue(std::string_view line)
{
    const char* digits = Readable(line, kExtendedValueChars) + kHeaderChars;
    return static_cast<uint16_t>(DecodeByte(digits) << 8 | DecodeByte(digits + 2));
}

void HexRecordParser::ParseC51(std::string_view line, unsigned count, unsigned type, HexRecord& record)
{
    // The marker lasts one line: it is read before being cleared, so any record after the type 04
    // line disarms it.
    const bool followsSystemSegment = m_state.markerArmed && m_state.lastExtendedValue == 0x1FFF;
    m_state.markerArmed = false;
    if (type == 0x00) {
        // Data at 0x2000 directly after an extended address of 0x1FFF go into no image.
        if (followsSystemSegment && record.addressField == 0x2000)
            return;
        YieldData(line, count, record);
        record.address = record.addressField + m_state.offset;
    } else if (type == 0x04 && count == 2) {
        const uint16_t value = ExtendedValue(line);
        m_state.lastExtendedValue = value;
        // Values up to 0xFF set the offset, e.g. 0x0001 makes data field 0x1234 land at 0x11234;
        // 0x1FFF arms the marker and keeps the offset.
        if (value == 0x1FFF || value <= 0x00FF) {
            m_state.markerArmed = true;
            if (value != 0x1FFF)
                m_state.offset = static_cast<uint32_t>(value) << 16;
            record.kind = HexRecordKind::ExtendedAddress;
        } else {
            HexDiagnosticStream() << "ROM Size is greater than default value(0x00FF) !\n";
            record.kind = HexRecordKind::OutOfRange;
        }
    } else if (type == 0x04) {
        // A type 04 record whose count is not 2 is taken as data at its bare address field, since
        // no offset is added here.
        YieldData(line, count, record);
    }
}

void HexRecordParser::ParseM0(std::string_view line, unsigned count, unsigned type, HexRecord& record)
{
    if (type == 0x00) {
        YieldData(line, count, record);
        if (m_state.offsetActive)
            record.address += m_state.offset;
    } else if (type == 0x04) {
        const uint16_t value = ExtendedValue(line);
        // Value 0 clears the offset but leaves offsetActive as it was.
        if (value == 0x0000) {
            m_segment = HexSegment::Low;
            m_state.offset = 0;
        } else if (value <= 0x00FF) {
            m_state.offset = static_cast<uint32_t>(value) << 16;
            m_state.offsetActive = true;
        } else if (value == 0x1FFF) {
            m_segment = HexSegment::System;
        } else {
            // Any other value leaves the record Ignored and the state untouched.
            return;
        }
        record.kind = HexRecordKind::ExtendedAddress;
    }
}
