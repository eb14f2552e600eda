#include "HexsumReport.h"

#include "C51FormModel.h"
#include "CodeOptionBytes.h"
#include "M0FormModel.h"
#include "platform.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>

namespace {

wxString Line(const char* key, const wxString& value)
{
    return wxString(key) + "=" + value;
}

// A checksum box's text ("0x1A2B" or "0x1A2B" without padding) as a number.
unsigned long ChecksumValue(const wxString& text)
{
    unsigned long value = 0;
    text.Mid(2).ToULong(&value, 16);
    return value;
}

void AddLoadedValues(const ChipRecord& record, const wxString& checksumText, bool boot, std::vector<wxString>& lines)
{
    lines.push_back(Line("checksum", wxString::Format("0x%04lX", ChecksumValue(checksumText))));
    if (boot) {
        lines.push_back(Line("boot_data_length", wxString::Format("0x%X", record.bootDataLength)));
        lines.push_back(Line("boot_pattern", wxString::Format("0x%08X", record.bootPattern)));
    } else {
        lines.push_back(Line("data_length", wxString::Format("0x%X", record.dataLength)));
    }
}

void AddCodeOptions(C51FormModel& model, std::vector<wxString>& lines)
{
    const ChipRecord& record = model.Record();
    lines.push_back(Line("high_clock_source", model.highClockSource.text));
    lines.push_back(Line("security", model.security.text));
    lines.push_back(Line("watchdog", model.watchdog.text));
    lines.push_back(Line("lvd", record.lvd));
    lines.push_back(Line("high_fcpu", record.highFcpu));
    lines.push_back(Line("reset_pin", record.resetPin));
    lines.push_back(Line("noise_filter", record.noiseFilter));
    model.ClearStatus();
    model.ReadCodeOptions(model.CurrentChipName());
    for (const wxString& status : model.Status().Lines())
        lines.push_back(Line("status", status));
}

bool ReportC51(const HexsumOptions& options, const std::vector<wxString>& chips, std::vector<wxString>& lines)
{
    CommandLinePlatform platform("hexsum");
    C51FormModel model(platform);
    model.IgnoreLastOptions();
    model.Startup();
    const auto chip = std::find(chips.begin(), chips.end(), options.chip);
    model.chipName.selection = static_cast<int>(chip - chips.begin());
    model.chipName.text = options.chip;
    model.SetHexFileDialog([&options] { return options.boot ? wxString() : options.file; });
    model.OnChipNameSelected();
    if (options.boot)
        model.ChooseBootHexFile(options.file);

    const ChipRecord& record = model.Record();
    AddLoadedValues(record, options.boot ? model.bootChecksum.text : model.checksum.text, options.boot, lines);
    lines.push_back(Line("option_word", wxString::Format("0x%04X", record.optionWord)));
    if (!options.boot)
        lines.push_back(Line("code_option", FormatCodeOptionBytes(record)));
    if (options.options)
        AddCodeOptions(model, lines);
    return true;
}

bool ReportM0(const HexsumOptions& options, std::vector<wxString>& lines)
{
    CommandLinePlatform platform("hexsum /Chip:" + options.chip);
    M0FormModel model(platform);
    model.IgnoreLastOptions();
    model.Startup();
    if (options.boot)
        model.ChooseBootHexFile(options.file);
    else
        model.ChooseHexFile(options.file);
    AddLoadedValues(model.Record(), options.boot ? model.bootChecksum.text : model.checksum.text, options.boot,
                    lines);
    return true;
}

} // namespace

bool ReportFirmware(const HexsumOptions& given, std::vector<wxString>& lines, wxString& error)
{
    HexsumOptions options = given;
    wxFileName file(options.file);
    file.MakeAbsolute();
    options.file = file.GetFullPath();

    ChipCatalogue catalogue;
    catalogue.Load("ChipInfo.ini");
    const std::vector<wxString>& chips = catalogue.ChipNames();
    if (std::find(chips.begin(), chips.end(), options.chip) == chips.end()) {
        error = "unknown chip " + options.chip + ": not in ChipInfo.ini";
        return false;
    }
    // A file picker takes only existing files; the 8-bit chip's own dialog path loads any name.
    if ((options.boot || !options.c51) && !wxFileExists(options.file)) {
        error = "no such file: " + options.file;
        return false;
    }
    return options.c51 ? ReportC51(options, chips, lines) : ReportM0(options, lines);
}
