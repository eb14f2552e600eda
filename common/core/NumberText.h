#pragma once

#include <wx/string.h>

#include <cstdint>

// Catalogue numbers are text; these are the two ways the programs turn them into values.

// A C-notation unsigned number ("0x1F", "0377", "255") after optional leading blanks; text after
// the number is ignored. Returns false, leaving value untouched, when no digit can be read or the
// number does not fit in 32 bits.
bool ParseCNumber(const wxString& text, uint32_t& value);

// Hexadecimal digits after optional leading blanks and "0x"/"0X", up to the first other
// character; 0 when there is no digit.
uint32_t ParseHexNumber(const wxString& text);
