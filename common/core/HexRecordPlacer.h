#pragma once

#include "ChipRecord.h"
#include "HexRecord.h"

#include <cstdint>
#include <vector>

// Places decoded records into an image by the rules of one generator, kind of load and mode,
// and keeps the running end of the data, which the load reports as its data length. A record
// is copied only when it fits the image whole; its end may count all the same.
class HexRecordPlacer {
public:
    HexRecordPlacer(const ChipRecord& record, std::vector<uint8_t>& image, bool isBoot);

    void Place(const HexRecord& hexRecord, HexSegment segment);

    uint32_t RunningEnd() const { return m_end; }

private:
    enum class Rules { C51Main, C51Boot, M0Main, M0Boot, M0UserBootMain, M0UserBoot };

    bool Copy(const HexRecord& hexRecord, uint64_t offset);
    void Raise(uint64_t end);
    void CheckBootMarker(const uint8_t (&marker)[4]);
    void PlaceUserBoot(const HexRecord& hexRecord, HexSegment segment);

    std::vector<uint8_t>& m_image;
    Rules m_rules;
    uint8_t m_fill;
    uint32_t m_romSize;
    uint64_t m_stopAddress = 0;  // 8-bit main load: a record here ends the count
    bool m_counting = true;
    uint32_t m_end = 0;
};
