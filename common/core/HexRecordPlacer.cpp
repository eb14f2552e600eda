#include "HexRecordPlacer.h"

#include "RomImage.h"
#include "SecurityRange.h"

#include <algorithm>

namespace {

// A boot image must hold its format's marker at offsets 0x1FC to 0x1FF, or its data do not count.
constexpr uint64_t kBootMarkerOffset = 0x1FC;
constexpr uint8_t kC51BootMarker[4] = {0xA5, 0x5A, 0x3C, 0xC3};
constexpr uint8_t kM0BootMarker[4] = {0x88, 0x16, 0x71, 0x54};

// Larger than any ROM size, so that validation rejects a file with an unreachable address.
constexpr uint32_t kOutOfRangeEnd = 0xFFFFFFFE;

// User boot mode: the flash part of the boot code sits at the top of the low 64 KB and goes to
// the start of the image; the system segment's part follows it.
constexpr uint32_t kFlashPartStart = 0x7800;
constexpr uint32_t kFlashPartEnd = 0x8000;
constexpr uint32_t kSystemPartOffset = 0x800;

} // namespace

HexRecordPlacer::HexRecordPlacer(const ChipRecord& record, std::vector<uint8_t>& image, bool isBoot)
    : m_image(image), m_fill(FillByte(record)), m_romSize(record.romSize)
{
    if (record.kind == GeneratorKind::C51) {
        m_rules = isBoot ? Rules::C51Boot : Rules::C51Main;
        m_stopAddress = SecurityRangeAfter(record, record.romSize).start;
    } else if (record.userBootMode) {
        m_rules = isBoot ? Rules::M0UserBoot : Rules::M0UserBootMain;
    } else {
        m_rules = isBoot ? Rules::M0Boot : Rules::M0Main;
    }
}

void HexRecordPlacer::Place(const HexRecord& hexRecord, HexSegment segment)
{
    if (hexRecord.kind == HexRecordKind::OutOfRange) {
        if (m_rules == Rules::C51Boot) {
            Raise(kOutOfRangeEnd);
            CheckBootMarker(kC51BootMarker);
        } else if (m_counting) {
            m_end = kOutOfRangeEnd;
        }
        return;
    }
    if (hexRecord.kind != HexRecordKind::Data || hexRecord.count == 0)
        return;

    const uint64_t end = static_cast<uint64_t>(hexRecord.address) + hexRecord.count;
    const uint64_t fieldEnd = static_cast<uint64_t>(hexRecord.addressField) + hexRecord.count;
    switch (m_rules) {
    case Rules::C51Main:
        Copy(hexRecord, hexRecord.address);
        if (hexRecord.address == m_stopAddress)
            m_counting = false;
        else if (m_counting)
            Raise(end);
        break;
    case Rules::C51Boot:
        // Every 64 KB segment of a boot file lands in the same boot image.
        Copy(hexRecord, hexRecord.addressField);
        Raise(fieldEnd);
        CheckBootMarker(kC51BootMarker);
        break;
    case Rules::M0Main:
        Copy(hexRecord, hexRecord.address);
        Raise(end);
        break;
    case Rules::M0Boot:
        Copy(hexRecord, hexRecord.addressField);
        Raise(fieldEnd);
        CheckBootMarker(kM0BootMarker);
        break;
    case Rules::M0UserBootMain:
        Copy(hexRecord, hexRecord.addressField);
        Raise(fieldEnd);
        break;
    case Rules::M0UserBoot:
        PlaceUserBoot(hexRecord, segment);
        break;
    }
}

bool HexRecordPlacer::Copy(const HexRecord& hexRecord, uint64_t offset)
{
    if (offset + hexRecord.count > m_image.size())
        return false;
    hexRecord.CopyBytes(m_image.data() + offset);
    return true;
}

void HexRecordPlacer::Raise(uint64_t end)
{
    m_end = static_cast<uint32_t>(std::max<uint64_t>(m_end, end));
}

void HexRecordPlacer::CheckBootMarker(const uint8_t (&marker)[4])
{
    for (unsigned k = 0; k < 4; ++k) {
        if (ImageByteOrFill(m_image, m_fill, kBootMarkerOffset + k) != marker[k]) {
            m_end = 0;
            return;
        }
    }
}

void HexRecordPlacer::PlaceUserBoot(const HexRecord& hexRecord, HexSegment segment)
{
    const uint32_t field = hexRecord.addressField;
    if (segment == HexSegment::Low && field >= m_romSize) {
        if (field >= kFlashPartStart && field < kFlashPartEnd) {
            const uint64_t offset = field - kFlashPartStart;
            if (Copy(hexRecord, offset))
                Raise(offset + hexRecord.count);
        }
    } else if (segment == HexSegment::System) {
        Copy(hexRecord, field + kSystemPartOffset);
    }
}
