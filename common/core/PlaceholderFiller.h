#pragma once

#include <string>
#include <vector>

// One placeholder word of a template and the bytes that replace it.
struct Placeholder {
    std::string word;
    std::string replacement;
};

// Copies text with every placeholder word replaced, in a single pass over text: at each position
// the first row, in table order, whose word stands there is replaced, and the scan goes on after
// that word. Replacements are never searched again, so values cannot inject placeholders.
std::string FillPlaceholders(const std::string& text, const std::vector<Placeholder>& rows);
