/*
 * Turns catalogue number texts into 32-bit values. DigitValue reads one digit in a given base, and
 * SkipBlanks and HasHexPrefix find where the digits start; both parsers share these helpers.
 * ParseCNumber picks its base from the prefix and rejects overflow, while ParseHexNumber always
 * reads base 16.
 */
#include "NumberText.h"

namespace {

int DigitValue(wxUniChar c, int base)
{
    int digit = -1;
    if (c >= '0' && c <= '9')
        digit = static_cast<int>(c.GetValue() - '0');
    else if (c >= 'a' && c <= 'f')
        digit = static_cast<int>(c.GetValue() - 'a') + 10;
    else if (c >= 'A' && c <= 'F')
        digit = static_cast<int>(c.GetValue() - 'A') + 10;
    // Digits at or above the base, such as 8 or 9 in octal, count as non-digits and end the
    // number.
    return digit < base ? digit : -1;
}

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

size_t SkipBlanks(const wxString& text)
{
    size_t pos = 0;
    while (pos < text.length() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

bool HasHexPrefix(const wxString& text, size_t pos)
{
    return pos + 1 < text.length() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X');
}

} // namespace

bool ParseCNumber(const wxString& text, uint32_t& value)
{
    size_t pos = SkipBlanks(text);
    int base = 10;
    // The prefix counts only when a hex digit follows it: for "0xZ" the base falls to 8, the
    // leading 0 is read, and the result is 0.
    if (HasHexPrefix(text, pos) && pos + 2 < text.length() && DigitValue(text[pos + 2], 16) >= 0) {
        base = 16;
        pos += 2;
    } else if (pos < text.length() && text[pos] == '0') {
        base = 8;
    }

    uint64_t result = 0;
    bool anyDigit = false;
    for (; pos < text.length(); ++pos) {
        const int digit = DigitValue(text[pos], base);
        if (digit < 0)
            break;
        // result is at most UINT32_MAX before this step, so the 64-bit product cannot wrap;
        // "4294967296" reaches 4294967296 here and fails.
        result = result * base + digit;
        if (result > UINT32_MAX)
            return false;
        anyDigit = true;
    }
    if (!anyDigit)
        return false;
    value = static_cast<uint32_t>(result);
    return true;
}

uint32_t ParseHexNumber(const wxString& text)
{
    size_t pos = SkipBlanks(text);
    if (HasHexPrefix(text, pos))
        pos += 2;
    uint32_t result = 0;
    for (; pos < text.length(); ++pos) {
        const int digit = DigitValue(text[pos], 16);
        if (digit < 0)
            break;
        result = result * 16 + static_cast<uint32_t>(digit);
    }
    return result;
}
