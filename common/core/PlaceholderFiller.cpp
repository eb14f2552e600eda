#include "PlaceholderFiller.h"

#include <array>

namespace {

using RowList = std::vector<const Placeholder*>;

const Placeholder* FirstMatchAt(const std::string& text, size_t pos, const RowList& candidates)
{
    for (const Placeholder* row : candidates) {
        if (text.compare(pos, row->word.size(), row->word) == 0)
            return row;
    }
    return nullptr;
}

} // namespace

std::string FillPlaceholders(const std::string& text, const std::vector<Placeholder>& rows)
{
    // Grouping the rows by their first byte (table order kept within a group) leaves only a
    // handful of comparisons at the rare positions where a word can start.
    std::array<RowList, 256> rowsByFirstByte;
    for (const Placeholder& row : rows) {
        if (!row.word.empty())
            rowsByFirstByte[static_cast<unsigned char>(row.word[0])].push_back(&row);
    }

    std::string filled;
    filled.reserve(text.size());
    size_t copiedUpTo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        const Placeholder* match = FirstMatchAt(text, pos, rowsByFirstByte[static_cast<unsigned char>(text[pos])]);
        if (!match) {
            ++pos;
            continue;
        }
        filled.append(text, copiedUpTo, pos - copiedUpTo);
        filled += match->replacement;
        pos += match->word.size();
        copiedUpTo = pos;
    }
    filled.append(text, copiedUpTo, std::string::npos);
    return filled;
}
