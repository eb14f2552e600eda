/*
 * Reads one HEX file in 64 KB blocks and feeds each line to the parser and the placer as soon as
 * the line splitter completes it. The function returns the placer's running end as the data
 * length.
 */
#include "HexRecordReader.h"

#include "HexLineSplitter.h"
#include "HexRecord.h"
#include "HexRecordPlacer.h"
#include "RomImage.h"

#include <wx/wxcrt.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr size_t kBlockSize = 64 * 1024;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

} // namespace

uint32_t ReadHexRecords(ChipRecord& record, const wxString& path, std::vector<uint8_t>& image, bool isBoot)
{
    // The image is filled and the parser constructed before the file is opened, so an unreadable
    // file still leaves the fill image and a reset address state.
    std::fill(image.begin(), image.end(), FillByte(record));
    HexRecordParser parser(record.kind, record.hexAddress);
    HexRecordPlacer placer(record, image, isBoot);

    // Binary mode: the line splitter itself treats CR LF as a line break, on every platform.
    const std::unique_ptr<FILE, FileCloser> file(wxFopen(path, "rb"));
    if (!file)
        return 0;

    const std::unique_ptr<char[]> block(new char[kBlockSize]);
    HexLineSplitter splitter;
    HexRecord hexRecord;
    // The segment is read after parsing, so the segment a type 04 line selects applies to the data
    // lines after it.
    const auto placeLine = [&](std::string_view line) {
        parser.ParseHexRecord(line, hexRecord);
        placer.Place(hexRecord, parser.Segment());
    };
    size_t read;
    // fread returns 0 at end of file or on error, and either ends reading; Finish then hands on a
    // last line without a line break.
    while ((read = std::fread(block.get(), 1, kBlockSize, file.get())) > 0)
        splitter.Feed(block.get(), read, placeLine);
    splitter.Finish(placeLine);
    return placer.RunningEnd();
}
