#pragma once

#include "ListState.h"
#include "SeriesRecord.h"
#include "platform.h"

#include <vector>

// Everything Chip Order Form does, without the toolkit: the series and chip lists read from the
// catalogue and the start of the generator program that serves the chosen series. The view
// copies the list selections in before a handler and shows the lists and the title afterwards.
class ChipOrderFormModel {
public:
    explicit ChipOrderFormModel(Platform& platform);

    static wxString BuiltInTitle();

    // Reads the settings file and the catalogue from the current directory.
    void Startup();
    // Fills the chip list for the selected series and selects its first chip.
    void OnSeriesSelected();
    // Starts the generator of the selected series with the selected chip.
    void OnOkClick();

    wxString windowTitle;
    ListState seriesList;
    ListState chipList;
    // The catalogue problem to show the user once after start-up; empty when there was none.
    wxString catalogueError;

private:
    const SeriesRecord* SelectedSeries() const;
    wxString SelectedChip() const;

    Platform& m_platform;
    // Parallel to seriesList.items.
    std::vector<SeriesRecord> m_series;
};
