/*
 * Holds the launcher's state without toolkit types. Startup reads the title and the series
 * catalogue, sorts the series in list box order and selects the first, which fills the chip list
 * through OnSeriesSelected. OnOkClick maps the selected series' product number to a generator
 * below the launcher's folder and starts it with the selected chip. m_series is kept in the same
 * order as seriesList.items, so one selection index addresses both.
 */
#include "ChipOrderFormModel.h"

#include "ChipSeriesCatalogue.h"
#include "GeneratorProgram.h"
#include "LauncherTitle.h"

#include <wx/filename.h>

#include <algorithm>

namespace {

// The order of a sorted list box: alphabetical ignoring case, equal names as they came.
bool BeforeInListBox(const wxString& a, const wxString& b)
{
    // CmpNoCase treats names that differ only in case as equal, so stable_sort keeps such names in
    // their input order.
    return a.CmpNoCase(b) < 0;
}

std::vector<wxString> SortedForListBox(std::vector<wxString> items)
{
    // Sorts the by-value copy, so the series record's chips stay in catalogue order.
    std::stable_sort(items.begin(), items.end(), BeforeInListBox);
    return items;
}

// A successfully read catalogue maps to an empty message, which catalogueError treats as no
// problem.
wxString CatalogueErrorMessage(ChipSeriesCatalogue::Status status)
{
    switch (status) {
    case ChipSeriesCatalogue::Status::missing:
        return "'ChipInfo.ini' doesn't exist!";
    case ChipSeriesCatalogue::Status::unreadable:
        return "Failed to read 'ChipInfo.ini'!";
    case ChipSeriesCatalogue::Status::read:
        break;
    }
    return wxString();
}

} // namespace

// windowTitle holds the built-in title until Startup replaces it, so the view has a title before
// start-up.
ChipOrderFormModel::ChipOrderFormModel(Platform& platform) : windowTitle(BuiltInTitle()), m_platform(platform) {}

wxString ChipOrderFormModel::BuiltInTitle()
{
    return launcherBuiltInTitle;
}

void ChipOrderFormModel::Startup()
{
    windowTitle = ReadLauncherTitle("ChipOrderForm.ini");

    ChipSeriesCatalogue catalogue = ReadChipSeriesCatalogue("ChipInfo.ini");
    catalogueError = CatalogueErrorMessage(catalogue.status);
    m_series = std::move(catalogue.series);
    // Sorts the records themselves, not just their names, so m_series stays parallel to
    // seriesList.items.
    std::stable_sort(m_series.begin(), m_series.end(),
                     [](const SeriesRecord& a, const SeriesRecord& b) { return BeforeInListBox(a.name, b.name); });
    // Both lists are reset so a repeated Startup keeps no stale items or selections.
    seriesList = ListState();
    chipList = ListState();
    for (const SeriesRecord& series : m_series)
        seriesList.items.push_back(series.name);
    if (!m_series.empty()) {
        seriesList.selection = 0;
        OnSeriesSelected();
    }
}

void ChipOrderFormModel::OnSeriesSelected()
{
    const SeriesRecord* series = SelectedSeries();
    if (!series)
        return;
    chipList.items = SortedForListBox(series->chips);
    // A series read with a negative chip count has no chips, leaving the selection at -1.
    chipList.selection = chipList.items.empty() ? -1 : 0;
}

void ChipOrderFormModel::OnOkClick()
{
    const SeriesRecord* series = SelectedSeries();
    if (!series)
        return;
    // Generators are found relative to the executable's folder, not the current directory.
    const wxString launcherFolder = wxFileName(m_platform.ExecutablePath()).GetPath();
    const std::optional<wxString> program = GeneratorProgramPath(launcherFolder, series->product);
    if (!program)
        return;
    // The generator opens its settings and the catalogue by bare name, so it must start in its
    // own folder; the launcher's own current directory is put back afterwards.
    const wxString programFolder = wxFileName(*program).GetPath();
    const wxString savedDirectory = m_platform.CurrentDirectory();
    m_platform.ChangeDirectory(programFolder);
    m_platform.StartProgram(*program, GeneratorArguments(SelectedChip(), series->product), programFolder);
    m_platform.ChangeDirectory(savedDirectory);
}

const SeriesRecord* ChipOrderFormModel::SelectedSeries() const
{
    // Rejects -1 and any index past the end, so a stale selection starts nothing.
    if (seriesList.selection < 0 || seriesList.selection >= static_cast<int>(m_series.size()))
        return nullptr;
    return &m_series[static_cast<size_t>(seriesList.selection)];
}

wxString ChipOrderFormModel::SelectedChip() const
{
    // With no chip selected an empty name goes into the generator's arguments.
    if (chipList.selection < 0 || chipList.selection >= static_cast<int>(chipList.items.size()))
        return wxString();
    return chipList.items[static_cast<size_t>(chipList.selection)];
}
