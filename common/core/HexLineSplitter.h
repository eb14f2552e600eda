#pragma once

#include "HexRecord.h"

#include <cstddef>
#include <cstring>
#include <string_view>

// Cuts text that arrives in blocks into lines as a text-mode reader sees them: LF ends a line,
// a CR right before it belongs to the line break, and any other CR is an ordinary character.
// Lines that lie inside one block are handed on in place. A line split across blocks is carried
// in a small buffer that keeps only as much of it as decoding looks at, so a line of any length
// needs no more memory.
class HexLineSplitter {
public:
    // onLine(std::string_view) receives each complete line without its line break.
    template <typename OnLine>
    void Feed(const char* text, size_t size, OnLine&& onLine);

    // The end of the text: a last line without a line break is a line like any other.
    template <typename OnLine>
    void Finish(OnLine&& onLine);

private:
    void Carry(const char* text, size_t size);
    // The carried line; endsWithBreak tells whether an LF ended it, making a last CR part of
    // the break.
    std::string_view Carried(bool endsWithBreak) const;
    void DropCarried();

    char m_carried[kHexLineDecodedChars];
    size_t m_kept = 0;
    bool m_cutShort = false;  // the carried line is longer than what is kept of it
};

template <typename OnLine>
void HexLineSplitter::Feed(const char* text, size_t size, OnLine&& onLine)
{
    const char* const end = text + size;
    while (text != end) {
        const char* lineFeed = static_cast<const char*>(std::memchr(text, '\n', static_cast<size_t>(end - text)));
        if (lineFeed == nullptr) {
            Carry(text, static_cast<size_t>(end - text));
            return;
        }
        if (m_kept > 0) {
            Carry(text, static_cast<size_t>(lineFeed - text));
            onLine(Carried(true));
            DropCarried();
        } else {
            size_t length = static_cast<size_t>(lineFeed - text);
            if (length > 0 && lineFeed[-1] == '\r')
                --length;
            onLine(std::string_view(text, length));
        }
        text = lineFeed + 1;
    }
}

template <typename OnLine>
void HexLineSplitter::Finish(OnLine&& onLine)
{
    if (m_kept > 0) {
        onLine(Carried(false));
        DropCarried();
    }
}
