#include "HexRecord.h"

#include "HexDiagnostics.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace {

constexpr size_t kHeaderChars = 1 + 8;
constexpr size_t kExtendedValueChars = kHeaderChars + 4;

constexpr uint8_t DigitValue(unsigned c)
{
    return c >= '0' && c <= '9'   ? static_cast<uint8_t>(c - '0')
           : c >= 'a' && c <= 'f' ? static_cast<uint8_t>(c - 'a' + 10)
           : c >= 'A' && c <= 'F' ? static_cast<uint8_t>(c - 'A' + 10)
                                  : 0;
}

// The byte of every pair of digit characters, indexed by the high digit's character times 256
// plus the low one's: one lookup per byte. Only the rows of real hex digits are ever hot.
struct DigitPairTable {
    constexpr DigitPairTable() : bytes()
    {
        for (unsigned high = 0; high < 256; ++high)
            for (unsigned low = 0; low < 256; ++low)
                bytes[high << 8 | low] = static_cast<uint8_t>(DigitValue(high) << 4 | DigitValue(low));
    }
    uint8_t bytes[256 * 256];
};

constexpr DigitPairTable kDigitPairs;

inline uint8_t DecodeByte(const char* digits)
{
    return kDigitPairs.bytes[static_cast<unsigned char>(digits[0]) << 8 | static_cast<unsigned char>(digits[1])];
}

} // namespace

HexRecordParser::HexRecordParser(GeneratorKind kind, HexAddressState& state)
    : m_kind(kind), m_state(state), m_beyondEnd(kind == GeneratorKind::C51 ? '0' : 'F')
{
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
    for (unsigned k = 0; k < bytes; ++k)
        dest[k] = DecodeByte(digits + 2 * k);
}

void HexRecordParser::YieldData(std::string_view line, unsigned count, HexRecord& record)
{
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
    const bool followsSystemSegment = m_state.markerArmed && m_state.lastExtendedValue == 0x1FFF;
    m_state.markerArmed = false;
    if (type == 0x00) {
        // Right after an extended address of 0x1FFF, a record at 0x2000 belongs to no image.
        if (followsSystemSegment && record.addressField == 0x2000)
            return;
        YieldData(line, count, record);
        record.address = record.addressField + m_state.offset;
    } else if (type == 0x04 && count == 2) {
        const uint16_t value = ExtendedValue(line);
        m_state.lastExtendedValue = value;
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
        if (value == 0x0000) {
            m_segment = HexSegment::Low;
            m_state.offset = 0;
        } else if (value <= 0x00FF) {
            m_state.offset = static_cast<uint32_t>(value) << 16;
            m_state.offsetActive = true;
        } else if (value == 0x1FFF) {
            m_segment = HexSegment::System;
        } else {
            return;
        }
        record.kind = HexRecordKind::ExtendedAddress;
    }
}
