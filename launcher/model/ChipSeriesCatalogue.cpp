/*
 * Reads the series list from an INI catalogue: ChipSeries/Count says how many ChipSeries/SeriesN
 * names to read, and each named group supplies Product and Count ChipN entries. A missing file
 * keeps status missing, and a failed load gives unreadable with no series.
 */
#include "ChipSeriesCatalogue.h"

#include "IniFile.h"

#include <wx/filefn.h>

namespace {

SeriesRecord ReadSeries(const IniFile& ini, const wxString& name, long chipCount)
{
    SeriesRecord record;
    record.name = name;
    record.product = ini.ReadInteger(name + "/Product", 0);
    // For a negative count the loop never runs, so the record keeps an empty chip list.
    for (long j = 0; j < chipCount; ++j)
        record.chips.push_back(ini.ReadText(wxString::Format("%s/Chip%ld", name, j), wxString()));
    return record;
}

} // namespace

ChipSeriesCatalogue ReadChipSeriesCatalogue(const wxString& path)
{
    ChipSeriesCatalogue catalogue;
    if (!wxFileExists(path))
        return catalogue;
    IniFile ini;
    if (!ini.Load(path)) {
        catalogue.status = ChipSeriesCatalogue::Status::unreadable;
        return catalogue;
    }
    catalogue.status = ChipSeriesCatalogue::Status::read;
    const long count = ini.ReadInteger("ChipSeries/Count", 0);
    for (long i = 0; i < count; ++i) {
        const wxString name = ini.ReadText(wxString::Format("ChipSeries/Series%ld", i), wxString());
        // A negative count still lists the series, only with no chips.
        const long chipCount = ini.ReadInteger(name + "/Count", 0);
        // An absent or zero count leaves the series out entirely.
        if (chipCount != 0)
            catalogue.series.push_back(ReadSeries(ini, name, chipCount));
    }
    return catalogue;
}
