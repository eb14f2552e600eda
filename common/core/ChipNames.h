#pragma once

#include <wx/string.h>

// 8-bit chips with a code security page and a boot code area: their names contain "QX8B310" or
// "QX8B320" anywhere (case-sensitive).
inline bool IsSecurityPageChip(const wxString& chipName)
{
    return chipName.find("QX8B310") != wxString::npos || chipName.find("QX8B320") != wxString::npos;
}
