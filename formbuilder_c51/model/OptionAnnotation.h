#pragma once

#include <wx/string.h>

#include <cstdint>

// The label that an include file's annotation line gives an option value. The line is read as
// tokens split at tabs and '<': "o>" keeps bit 0, "o.N>" / "o.N..M>" keep bit N or bits N to M
// (one or two decimal digits each), and the first "0xVV=> label" choice equal to the value so
// far gives the label (trailing blanks kept). "N/A" when no choice matches.
wxString DescribeOptionValue(const wxString& annotationLine, uint16_t value);
