#pragma once

#include "SeriesRecord.h"

#include <vector>

// The launcher's part of the chip catalogue ("ChipSeries" and the series groups).
struct ChipSeriesCatalogue {
    enum class Status { read, missing, unreadable };

    Status status = Status::missing;
    // The listed series in catalogue order; series with no chips are left out.
    std::vector<SeriesRecord> series;
};

ChipSeriesCatalogue ReadChipSeriesCatalogue(const wxString& path);
