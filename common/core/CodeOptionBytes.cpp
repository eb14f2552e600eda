#include "CodeOptionBytes.h"

#include "RomImage.h"
#include "SecurityRange.h"

namespace {
constexpr unsigned kCodeOptionBytes = 5;
}

wxString FormatCodeOptionBytes(const ChipRecord& record)
{
    // Only this chip keeps its option bytes at the end of the security range (exact name).
    const uint64_t end = record.chipName == "QX8B3109" ? SecurityRangeAfter(record, record.romSize).end
                                                       : record.romSize;
    wxString text;
    for (unsigned back = kCodeOptionBytes; back > 0; --back)
        text += wxString::Format("%02X", ImageByteOrFill(record, end - back));
    return text;
}
