/*
 * Runs a generator form model without a window for one firmware file and collects what that window
 * then shows as "key=value" lines. ReportFirmware makes the file path absolute and hands off to
 * ReportC51 or ReportM0. Each of those starts a model on a command-line platform, checks the chip
 * against the Chip Name list and the file against the picker rule, and then performs the same
 * selections a user would. AddLoadedValues, and on the C51 path with --options AddCodeOptions,
 * read the model only after the file has been loaded.
 */
#include "HexsumReport.h"

#include "C51FormModel.h"
#include "CodeOptionBytes.h"
#include "M0FormModel.h"
#include "platform.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>

namespace {

// Builds one output line as key=value, with no spaces around the sign.
wxString Line(const char* key, const wxString& value)
{
    return wxString(key) + "=" + value;
}

// A checksum box's text ("0x1A2B" or "0x1A2B" without padding) as a number.
unsigned long ChecksumValue(const wxString& text)
{
    // Skips the two-character prefix and parses the rest as hex, so "0x1A2B" gives 6699; the
    // checksum line prints it back padded to four digits, so "0xAB" becomes "0x00AB".
    unsigned long value = 0;
    text.Mid(2).ToULong(&value, 16);
    return value;
}

void AddLoadedValues(const ChipRecord& record, const wxString& checksumText, bool boot, std::vector<wxString>& lines)
{
    lines.push_back(Line("checksum", wxString::Format("0x%04lX", ChecksumValue(checksumText))));
    // In boot mode the boot region's length and pattern are reported instead of the main data
    // length.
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
    // Status is cleared first so the status lines printed are only those that this code-option
    // read produces.
    model.ClearStatus();
    model.ReadCodeOptions(model.CurrentChipName());
    for (const wxString& status : model.Status().Lines())
        lines.push_back(Line("status", status));
}

// Where the started window's Chip Name list holds the chip; false, with the message, when nowhere.
bool FindChip(const FormModel& model, const wxString& chip, int& index, wxString& error)
{
    const std::vector<wxString>& items = model.chipName.items;
    const auto found = std::find(items.begin(), items.end(), chip);
    if (found == items.end()) {
        error = "unknown chip " + chip + ": not in ChipInfo.ini";
        return false;
    }
    // The position in the list becomes the selection index, so the third item gives 2.
    index = static_cast<int>(found - items.begin());
    return true;
}

// A file picker takes only existing files (the 8-bit chip's own dialog loads any name); false,
// with the message, for a file it would not take.
bool PickerTakes(const wxString& file, wxString& error)
{
    if (wxFileExists(file))
        return true;
    error = "no such file: " + file;
    return false;
}

bool ReportC51(const HexsumOptions& options, std::vector<wxString>& lines, wxString& error)
{
    CommandLinePlatform platform("hexsum");
    C51FormModel model(platform);
    model.IgnoreLastOptions();
    model.Startup();
    int index = 0;
    // Only a boot file goes through the picker check here, because a normal file reaches the model
    // through the hex-file dialog callback, which takes any name.
    if (!FindChip(model, options.chip, index, error) || (options.boot && !PickerTakes(options.file, error)))
        return false;
    // Selection and text are both set before the selection handler runs, as a user's pick would
    // leave them.
    model.chipName.selection = index;
    model.chipName.text = options.chip;
    // The dialog callback answers with FILE for a normal load and with an empty name in boot mode,
    // where the file is loaded afterwards by ChooseBootHexFile instead.
    model.SetHexFileDialog([&options] { return options.boot ? wxString() : options.file; });
    model.OnChipNameSelected();
    if (options.boot)
        model.ChooseBootHexFile(options.file);

    const ChipRecord& record = model.Record();
    AddLoadedValues(record, options.boot ? model.bootChecksum.text : model.checksum.text, options.boot, lines);
    lines.push_back(Line("option_word", wxString::Format("0x%04X", record.optionWord)));
    // The code option bytes are reported only for a normal load.
    if (!options.boot)
        lines.push_back(Line("code_option", FormatCodeOptionBytes(record)));
    if (options.options)
        AddCodeOptions(model, lines);
    return true;
}

bool ReportM0(const HexsumOptions& options, std::vector<wxString>& lines, wxString& error)
{
    CommandLinePlatform platform("hexsum /Chip:" + options.chip);
    M0FormModel model(platform);
    model.IgnoreLastOptions();
    model.Startup();
    int index = 0;
    // Both normal and boot files must exist here, since each is loaded through a picker.
    if (!FindChip(model, options.chip, index, error) || !PickerTakes(options.file, error))
        return false;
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
    // Works on a copy so the caller's options keep the path as given, and a relative FILE is
    // resolved against the current folder before either model starts.
    HexsumOptions options = given;
    wxFileName file(options.file);
    file.MakeAbsolute();
    options.file = file.GetFullPath();

    return options.c51 ? ReportC51(options, lines, error) : ReportM0(options, lines, error);
}
