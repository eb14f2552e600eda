// Loads any text as a HEX file in both programs under chip settings that reach every placement
// rule and every read beyond the image, and checks that the line splitter yields the same lines
// however the text is cut into blocks.

#include "BootCode.h"
#include "ChipRecord.h"
#include "CodeOptionBytes.h"
#include "HexDiagnostics.h"
#include "HexImageLoader.h"
#include "HexLineSplitter.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Load {
    GeneratorKind kind;
    uint32_t romSize;
    uint32_t bootSize;
    const char* chipName;
    const char* codeSecurityAddress;
    const char* pageSize;
    bool userBootMode;
    bool isBoot;
};

const Load kLoads[] = {
    {GeneratorKind::C51, 0x1000, 0, "QX8B3109", "0x10", "0x8", false, false},
    {GeneratorKind::C51, 0x1000, 0, "QX8B3109", "0xFFFFFFFF", "FFFFFFFF", false, false},  // range beyond the image
    {GeneratorKind::C51, 3, 0, "QX8A2201", "", "", false, false},                            // option bytes in front
    {GeneratorKind::C51, 0x2000, 0x400, "QX8B3201", "0x10", "0x8", false, true},
    {GeneratorKind::C51, 0x2000, 0x400, "QX8A2201", "0x10", "0x8", false, true},
    {GeneratorKind::M0, 0x801, 0, "", "", "", false, false},
    {GeneratorKind::M0, 0x800, 0x100, "", "", "", false, true},  // too small for the marker
    {GeneratorKind::M0, 0x800, 0x200, "", "", "", false, true},
    {GeneratorKind::M0, 0x800, 0, "", "", "", false, true},      // boot size 0: the ROM size
    {GeneratorKind::M0, 0x7800, 0xE00, "", "", "", true, false},
    {GeneratorKind::M0, 0x6000, 0x801, "", "", "", true, true},
};

// One file for every run, rewritten with each input.
class InputFile {
public:
    InputFile() : m_path(wxFileName::CreateTempFileName("qx_hex_fuzz")) {}
    ~InputFile() { wxRemoveFile(m_path); }

    const wxString& Write(const uint8_t* data, size_t size)
    {
        wxFFile file(m_path, "wb");
        if (!file.IsOpened() || (size > 0 && file.Write(data, size) != size) || !file.Close())
            std::abort();
        return m_path;
    }

private:
    wxString m_path;
};

std::vector<std::string> SplitLines(const char* text, size_t size, size_t chunk)
{
    std::vector<std::string> lines;
    const auto collect = [&](std::string_view line) {
        lines.emplace_back(line.substr(0, kHexLineDecodedChars));
    };
    HexLineSplitter splitter;
    for (size_t at = 0; at < size; at += chunk)
        splitter.Feed(text + at, std::min(chunk, size - at), collect);
    splitter.Finish(collect);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    static std::ostream discard(nullptr);
    SetHexDiagnosticStream(discard);
    return 0;
}

// One record per load setting, kept from input to input as a window keeps its record: the
// image memory is reused, and every load must start from whatever the one before left.
std::vector<ChipRecord>& Records()
{
    static std::vector<ChipRecord> records = [] {
        std::vector<ChipRecord> made;
        for (const Load& load : kLoads) {
            ChipRecord record(load.kind);
            record.romSize = load.romSize;
            record.bootSize = load.bootSize;
            record.chipName = load.chipName;
            record.codeSecurityAddress = load.codeSecurityAddress;
            record.pageSize = load.pageSize;
            record.userBootMode = load.userBootMode;
            made.push_back(record);
        }
        return made;
    }();
    return records;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static InputFile input;
    const wxString& path = input.Write(data, size);
    for (size_t i = 0; i < std::size(kLoads); ++i) {
        const Load& load = kLoads[i];
        ChipRecord& record = Records()[i];
        LoadHexImage(record, path, load.isBoot ? load.bootSize : 0, load.isBoot);
        if (load.kind == GeneratorKind::C51 && FormatCodeOptionBytes(record).length() != 10)
            std::abort();
        HasUsableBootData(record);
        IsBootCode(record);
    }

    const char* text = reinterpret_cast<const char*>(data);
    const size_t chunk = size > 0 ? data[0] % 13 + 1 : 1;
    if (SplitLines(text, size, chunk) != SplitLines(text, size, size + 1))
        std::abort();
    return 0;
}
