#include "HexLineSplitter.h"

#include <algorithm>

void HexLineSplitter::Carry(const char* text, size_t size)
{
    const size_t taken = std::min(size, kHexLineDecodedChars - m_kept);
    std::memcpy(m_carried + m_kept, text, taken);
    m_kept += taken;
    m_cutShort = m_cutShort || taken < size;
}

std::string_view HexLineSplitter::Carried(bool endsWithBreak) const
{
    // A line cut short is longer than anything decoding reads, whatever its last character.
    const bool breakIncludesCr = endsWithBreak && !m_cutShort && m_carried[m_kept - 1] == '\r';
    return std::string_view(m_carried, breakIncludesCr ? m_kept - 1 : m_kept);
}

void HexLineSplitter::DropCarried()
{
    m_kept = 0;
    m_cutShort = false;
}
