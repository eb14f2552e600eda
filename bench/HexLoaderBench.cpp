/*
 * Measures how fast the HEX loader reads a full-size image from a file for each generator kind,
 * against a floor that only scans the same text for line breaks in memory. One FullImageHex is
 * built on first use and shared by every benchmark, so making the image and writing its file stay
 * outside the timed loops. Each benchmark reports bytes processed as bytes of HEX text, so the
 * loader's throughput and the scan's compare directly.
 */
#include "ChipRecord.h"
#include "HexImageLoader.h"
#include "HexText.h"
#include "RomImage.h"

#include <benchmark/benchmark.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A full 716800-byte image as about 2 MB of HEX text, kept in memory and in a temporary file
// for the whole run.
class FullImageHex {
public:
    FullImageHex()
    {
        std::vector<uint8_t> image(kC51ImageCapacity);
        // A fixed seed makes every run write the same text; each linear congruential step keeps
        // only its top byte, since the low bits of such a step repeat with short periods.
        uint32_t state = 12345;
        for (uint8_t& byte : image) {
            state = state * 1103515245u + 12345u;
            byte = static_cast<uint8_t>(state >> 24);
        }
        m_text = HexTextOfImage(image);
        // Binary mode writes the text's line ends exactly as HexTextOfImage produced them.
        wxFFile file(m_path, "wb");
        if (!file.IsOpened() || !file.Write(m_text.data(), m_text.size()) || !file.Close())
            throw std::runtime_error("cannot write the benchmark's HEX file");
    }
    ~FullImageHex() { wxRemoveFile(m_path); }

    const std::string& Text() const { return m_text; }
    const wxString& Path() const { return m_path; }

private:
    std::string m_text;
    // This default initializer runs before the constructor body, so the path already exists when
    // the body opens it; if no temporary name can be made, the open fails and the constructor
    // throws.
    wxString m_path = wxFileName::CreateTempFileName("qx_hex_bench");
};

const FullImageHex& Input()
{
    // Built on the first call and destroyed at exit, when its destructor removes the temporary
    // file.
    static const FullImageHex input;
    return input;
}

void LoadHexImageOfFullImage(benchmark::State& state, GeneratorKind kind)
{
    const wxString& path = Input().Path();
    ChipRecord record(kind);
    record.romSize = kC51ImageCapacity;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadHexImage(record, path, 0, false));
    // Checked after the timed loop on the record of the last load; a partial load would time less
    // work, so the run is flagged instead of reported.
    if (record.dataLength != kC51ImageCapacity)
        state.SkipWithError("the image was not loaded completely");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Input().Text().size()));
}
BENCHMARK_CAPTURE(LoadHexImageOfFullImage, C51, GeneratorKind::C51)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadHexImageOfFullImage, M0, GeneratorKind::M0)->Unit(benchmark::kMicrosecond);

// The floor: finding every line break of the same text, already in memory.
void MemchrNewlineScan(benchmark::State& state)
{
    const std::string& text = Input().Text();
    for (auto _ : state) {
        size_t lines = 0;
        const char* const end = text.data() + text.size();
        // Each hit steps one past the newline; after a final newline the remaining length is zero
        // and memchr returns null, which ends the loop.
        for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p)
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(MemchrNewlineScan)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;  // the loader opens files through wxBase's name conversion
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
