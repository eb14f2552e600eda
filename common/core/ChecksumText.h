#pragma once

#include <wx/string.h>

#include <cstdint>

// The texts a firmware checksum is shown as.

// "0x" and at least four upper-case digits: the 8-bit generator's boxes and record.
inline wxString PaddedChecksumText(uint16_t checksum)
{
    return wxString::Format("0x%04X", checksum);
}

// "0x" and the upper-case digits without padding: the 32-bit generator's boxes, and a boot
// checksum restored with the last options.
inline wxString ShortChecksumText(uint16_t checksum)
{
    return wxString::Format("0x%X", checksum);
}
