#include "OptionAnnotation.h"

#include "NumberText.h"

#include <wx/tokenzr.h>

namespace {

struct BitField {
    unsigned low = 0;
    unsigned high = 0;
};

// One or two decimal digits at pos; pos moves past them.
bool ReadBitNumber(const wxString& token, size_t& pos, unsigned& number)
{
    number = 0;
    size_t digits = 0;
    while (digits < 2 && pos < token.length() && token[pos] >= '0' && token[pos] <= '9') {
        number = number * 10 + static_cast<unsigned>(token[pos].GetValue() - '0');
        ++pos;
        ++digits;
    }
    return digits > 0;
}

// "o.N>" or "o.N..M>" with whatever follows the '>'. A token of any other shape selects nothing
// and leaves the value alone.
bool ParseBitField(const wxString& token, BitField& field)
{
    size_t pos = 2;
    if (!ReadBitNumber(token, pos, field.low))
        return false;
    field.high = field.low;
    if (token.compare(pos, 2, "..") == 0) {
        pos += 2;
        if (!ReadBitNumber(token, pos, field.high))
            return false;
    }
    return pos < token.length() && token[pos] == '>';
}

uint16_t SelectBits(uint16_t value, const BitField& field)
{
    // A range that runs backwards has no bits: its mask is empty.
    if (field.low >= 16 || field.high < field.low)
        return 0;
    const unsigned width = field.high - field.low + 1;
    const unsigned mask = width >= 16 ? 0xFFFFu : (1u << width) - 1;
    return static_cast<uint16_t>((value >> field.low) & mask);
}

} // namespace

wxString DescribeOptionValue(const wxString& annotationLine, uint16_t value)
{
    wxStringTokenizer tokens(annotationLine, "\t<", wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens()) {
        const wxString token = tokens.GetNextToken();
        if (token.StartsWith("o>")) {
            value &= 1;
        } else if (token.StartsWith("o.")) {
            BitField field;
            if (ParseBitField(token, field))
                value = SelectBits(value, field);
        } else if (token.StartsWith("0x")) {
            // "0xVV=> label": the value sits in the first four characters, the label from the eighth.
            if (ParseHexNumber(token.Left(4)) == value)
                return token.Mid(7);
        }
    }
    return "N/A";
}
