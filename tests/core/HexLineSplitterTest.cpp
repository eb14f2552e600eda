/*
 * Checks that HexLineSplitter cuts text into lines the same way however the text is divided among
 * Feed calls. It also checks that a line spanning many calls reaches the callback only as its
 * first kHexLineDecodedChars characters. SplitInChunks feeds fixed-size chunks and then calls
 * Finish, which flushes a last line that has no break. Decodable trims each line, so expectations
 * do not depend on how much of a long line the splitter keeps past that start.
 */
#include "HexLineSplitter.h"
#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Only the start of a line that decoding reads must survive; a carried line may be cut there.
std::string Decodable(std::string_view line)
{
    return std::string(line.substr(0, kHexLineDecodedChars));
}

std::vector<std::string> SplitInChunks(const std::string& text, size_t chunk)
{
    std::vector<std::string> lines;
    const auto collect = [&](std::string_view line) { lines.push_back(Decodable(line)); };
    HexLineSplitter splitter;
    for (size_t at = 0; at < text.size(); at += chunk)
        splitter.Feed(text.data() + at, std::min(chunk, text.size() - at), collect);
    splitter.Finish(collect);
    return lines;
}

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

TEST(HexLineSplitterTest, LinesAreTheSameHoweverTheTextArrives)
{
    const std::string longLine = ":10" + std::string(3000, 'A');
    const std::string decodableLong = Decodable(longLine);
    // cutAtCr is exactly kHexLineDecodedChars long, with its CR as the last decodable character.
    // When LF follows, the CR is part of the break and drops out. When 2 follows, the CR stays in
    // the kept start as an ordinary character.
    const std::string cutAtCr = std::string(kHexLineDecodedChars - 1, '1') + "\r";
    const SplitCase cases[] = {
        {"LF", ":00000001FF\n:00\n", {":00000001FF", ":00"}},
        {"CR LF", ":00000001FF\r\n:00\r\n", {":00000001FF", ":00"}},
        {"lone CR is a character", "a\rb\n", {"a\rb"}},
        {"only the CR before LF is part of the break", "a\r\r\n", {"a\r"}},
        {"empty lines", "\n\r\n\n", {"", "", ""}},
        {"last line without a break", "a\nb", {"a", "b"}},
        {"last line ending in a lone CR keeps it", "a\nb\r", {"a", "b\r"}},
        {"nothing", "", {}},
        {"long line with CR LF", longLine + "\r\n:01\n", {decodableLong, ":01"}},
        {"CR just inside the decodable start", cutAtCr + "\n", {cutAtCr.substr(0, cutAtCr.size() - 1)}},
        {"CR just past the decodable start", cutAtCr + "2\r\n", {Decodable(cutAtCr + "2")}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Chunks of 1 to 3 split CR LF pairs across Feed calls, while 4096 holds every case in a
        // single call.
        for (size_t chunk : {size_t(1), size_t(2), size_t(3), size_t(7), size_t(64), size_t(4096)}) {
            SCOPED_TRACE("chunk " + std::to_string(chunk));
            EXPECT_EQ(SplitInChunks(c.text, chunk), c.lines);
        }
    }
}

TEST(HexLineSplitterTest, ACarriedLineKeepsOnlyItsDecodableStart)
{
    HexLineSplitter splitter;
    std::vector<size_t> lengths;
    const auto measure = [&](std::string_view line) { lengths.push_back(line.size()); };
    const std::string block(1 << 16, '7');
    for (int i = 0; i < 64; ++i)  // a 4 MB line
        splitter.Feed(block.data(), block.size(), measure);
    splitter.Feed("\n", 1, measure);
    EXPECT_EQ(lengths, std::vector<size_t>{kHexLineDecodedChars});
}

} // namespace
