/*
 * Builds Intel HEX text. HexRecordLine makes one record of any type from its count, address, type,
 * data and checksum, and DataLine and ExtendedLinearLine fix the type. HexTextOfImage lays out a
 * whole byte image as records, ending with the end-of-file line.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Well-formed Intel HEX text, for building loader input in tests and benchmarks.

inline std::string HexRecordLine(uint8_t type, uint16_t address, const std::vector<uint8_t>& bytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    if (bytes.size() > 255)
        throw std::invalid_argument("a HEX record holds at most 255 bytes");
    std::vector<uint8_t> fields = {static_cast<uint8_t>(bytes.size()), static_cast<uint8_t>(address >> 8),
                                   static_cast<uint8_t>(address & 0xFF), type};
    fields.insert(fields.end(), bytes.begin(), bytes.end());
    uint8_t sum = 0;
    for (uint8_t field : fields)
        sum = static_cast<uint8_t>(sum + field);
    // The checksum is the two's complement of the byte sum, so all fields together sum to 0 mod
    // 256. For count 0, address 0 and type 1 the sum is 1 and the checksum 0xFF, which gives
    // kEndOfFileLine.
    fields.push_back(static_cast<uint8_t>(0x100 - sum));

    std::string line = ":";
    for (uint8_t field : fields) {
        line += kDigits[field >> 4];
        line += kDigits[field & 0xF];
    }
    return line + "\n";
}

inline std::string DataLine(uint16_t address, const std::vector<uint8_t>& bytes)
{
    return HexRecordLine(0x00, address, bytes);
}

inline std::string ExtendedLinearLine(uint16_t value)
{
    return HexRecordLine(0x04, 0, {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF)});
}

constexpr const char* kEndOfFileLine = ":00000001FF\n";

// An image from address 0 on as 16-byte data records, with an extended linear address record
// at the start of every 64 KB, then the end-of-file record.
inline std::string HexTextOfImage(const std::vector<uint8_t>& image)
{
    std::string text;
    text.reserve(image.size() * 45 / 16 + 64);
    for (size_t address = 0; address < image.size(); address += 16) {
        // At 0, 0x10000 and so on, the upper 16 address bits go into an extended linear record,
        // and data records carry only the low 16 bits. The last data record may hold fewer than 16
        // bytes, and an empty image yields only the end-of-file line.
        if (address % 0x10000 == 0)
            text += ExtendedLinearLine(static_cast<uint16_t>(address >> 16));
        const size_t end = std::min(address + 16, image.size());
        text += DataLine(static_cast<uint16_t>(address & 0xFFFF),
                         std::vector<uint8_t>(image.begin() + address, image.begin() + end));
    }
    return text + kEndOfFileLine;
}
