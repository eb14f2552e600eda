/*
 * Holds the 8-bit form's state and fills a ChipRecord from chip settings, hex images and code
 * options. Choosing or typing a chip reads its record; security-page chips get security Enable and
 * the boot group, while other chips have options read through WindowCodeOptionSink, which writes
 * each label into the record and, for three groups, into the window's boxes. Loading a main or
 * boot hex file stores the path, computes padded checksum text and reports the option word in
 * Status.
 */
#include "C51FormModel.h"

#include "BootCode.h"
#include "ChecksumText.h"
#include "ChipNames.h"
#include "CodeOptionReader.h"
#include "HexImageLoader.h"
#include "RomImage.h"

#include <wx/filefn.h>

namespace {


// Puts what the code option reader publishes into the record, the window's three option
// boxes and the Status box.
class WindowCodeOptionSink : public CodeOptionSink {
public:
    // Holds references only; it lives on the stack for one ReadCodeOptions call, so model and
    // record outlive it.
    WindowCodeOptionSink(C51FormModel& model, ChipRecord& record) : m_model(model), m_record(record) {}

    void ResetRecordTexts() override
    {
        // All seven option texts start at N/A, so any group the reader never publishes keeps that
        // text.
        for (wxString* text : {&m_record.highClockSource, &m_record.securityLevel, &m_record.watchdog, &m_record.lvd,
                               &m_record.highFcpu, &m_record.resetPin, &m_record.noiseFilter})
            *text = "N/A";
    }

    void PublishLabel(CodeOptionGroup group, const wxString& label) override
    {
        // High clock source, security and watchdog update both the record and the window's box;
        // the other four groups reach only the record.
        switch (group) {
        case CodeOptionGroup::HighClockSource:
            m_record.highClockSource = m_model.highClockSource.text = label;
            break;
        case CodeOptionGroup::Security:
            m_record.securityLevel = m_model.security.text = label;
            break;
        case CodeOptionGroup::Watchdog:
            m_record.watchdog = m_model.watchdog.text = label;
            break;
        case CodeOptionGroup::Lvd:
            m_record.lvd = label;
            break;
        case CodeOptionGroup::HighFcpu:
            m_record.highFcpu = label;
            break;
        case CodeOptionGroup::ResetPin:
            m_record.resetPin = label;
            break;
        case CodeOptionGroup::NoiseFilter:
            m_record.noiseFilter = label;
            break;
        }
    }

    void AppendStatus(const wxString& message) override { m_model.AppendStatus(message); }

private:
    C51FormModel& m_model;
    ChipRecord& m_record;
};

} // namespace

C51FormModel::C51FormModel(Platform& platform) : FormModel(GeneratorKind::C51, platform)
{
    // Starting values mirror the frame's combo, with two entries, index 1 selected and its text,
    // and the option boxes disabled as display-only.
    windowTitle = BuiltInTitle();
    chipName.items = {"QX8A2201", "QX8A2202"};
    chipName.selection = 1;
    chipName.text = "QX8A2202";
    checksum.enabled = false;
    highClockSource.enabled = false;
    security.enabled = false;
    watchdog.enabled = false;
}

void C51FormModel::ReadChipRecordValues()
{
    ReadSectionNumber("FillPattern", "0xFF", m_record.fillPattern);
    ReadSectionNumber("DataBit", "8", m_record.dataWidth);
    ReadSectionNumber("CS2_LimitStart", "0x1F00", m_record.cs2LimitStart);
    ReadSectionNumber("CS2_LimitEnd", "0x1FDF", m_record.cs2LimitEnd);
}

void C51FormModel::ApplySecurityPageSettings()
{
    ShowBootGroupFor(chipName.text);
    layoutRequested = true;
    // A negative selection gives an empty name instead of indexing past the list.
    m_record.chipName = chipName.selection >= 0 ? chipName.items[chipName.selection] : wxString();
    m_record.codeSecurityAddress = ReadSectionText("CodeSecurity_Address", "0x0000");
    m_record.pageSize = ReadSectionText("PageSize", "0x0000");
}

void C51FormModel::ApplyCommandLineChip(const wxString& chip)
{
    ShowBootGroupFor(chip);
    // Security-page chips skip the code option reader: the security box is cleared and the record
    // says Enable.
    if (IsSecurityPageChip(chip)) {
        security.text.clear();
        m_record.securityLevel = "Enable";
    } else {
        ReadCodeOptions(chip);
    }
    m_currentChipName = chip;
    // A chip fixed on the command line locks the combo, which also makes FinishStartup leave the
    // boot group as set here.
    chipName.enabled = false;
    SyncPackageName(chip);
}

void C51FormModel::FinishStartup()
{
    // Without a command-line chip the list stays enabled on the default entry, whose kind the
    // boot group must follow as it does for any chosen chip.
    if (chipName.enabled)
        ShowBootGroupFor(chipName.text);
}

void C51FormModel::OnChipNameSelected()
{
    // A negative selection means no list entry is chosen, so only the button state is refreshed.
    if (chipName.selection < 0) {
        UpdateGenerateButton();
        return;
    }
    ReadChipRecord();
    ApplySecurityPageSettings();
    m_record.chipName = chipName.items[chipName.selection];
    SyncPackageName(m_record.chipName);
    if (IsSecurityPageChip(m_record.chipName)) {
        security.text.clear();
        m_record.securityLevel = "Enable";
    } else {
        ReadCodeOptions(m_record.chipName);
    }

    // With no dialog callback or a cancelled dialog the path is empty and the method stops,
    // keeping the previous hex file.
    const wxString path = m_hexFileDialog ? m_hexFileDialog() : wxString();
    if (path.empty())
        return;
    m_hexFilePath = path;
    m_record.hexFile = path;
    SetPickerText(hexFile, path, &FormModel::OnHexFileChanged);
    SelectWholeText(hexFile);
    ReadChipRecord();
    LoadMainFirmware(path);
    UpdateGenerateButton();
}

void C51FormModel::OnChipNameText()
{
    // The text is matched by prefix after upper-casing, and the first catalogue name that starts
    // with it wins. If the catalogue lists QX8A2201 first, typing qx8a selects it and requests the
    // range 4 to 8, selecting the completed 2201.
    const wxString typed = chipName.text.Upper();
    SyncPackageName(chipName.text);
    if (typed.empty()) {
        ClearStatus();
        UpdateGenerateButton();
        return;
    }
    const std::vector<wxString>& names = m_catalogue.ChipNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (!names[i].StartsWith(typed))
            continue;
        SelectChipIndex(static_cast<int>(i));
        // Only an exact match reads the chip record and sets the boot group for that chip.
        if (names[i] == typed) {
            ReadChipRecord();
            ClearStatus();
            bootGroup.visible = IsSecurityPageChip(typed);
        } else {
            // Complete the typing: the completed part is selected, so the next key replaces it.
            chipName.requestedRange = TextRange{static_cast<long>(typed.length()), static_cast<long>(names[i].length())};
            ClearStatus();
        }
        UpdateGenerateButton();
        return;
    }
    // No catalogue name starts with the text, so the status shows only the error.
    ClearStatus();
    AppendStatus("Invalid Chip Name!");
    UpdateGenerateButton();
}

void C51FormModel::OnHexFileChanged()
{
    ClearStatus();
    // Options here follow m_currentChipName, which ApplyCommandLineChip sets, rather than the
    // combo text.
    m_hexFilePath = hexFile.path;
    m_record.hexFile = hexFile.path;
    hexFile.text = hexFile.path;
    ReadChipRecord();
    if (IsSecurityPageChip(m_currentChipName))
        ApplySecurityPageSettings();
    // The image must be loaded before the code options and the security byte are read, since both
    // read bytes from the record through ImageByteOrFill.
    LoadMainFirmware(hexFile.path);
    ReadCodeOptions(m_currentChipName);
    // The option word is printed in hex, so 255 shows as Option : 0xff.
    AppendStatus(wxString::Format("Option : 0x%x", m_record.optionWord));
    if (IsSecurityPageChip(m_currentChipName)) {
        ApplySecurityPageSettings();
        ShowSecurityByteLabel();
    }
    UpdateGenerateButton();
}

void C51FormModel::OnBootHexFileChanged()
{
    ClearStatus();
    RememberPickedFile(bootHexFile, m_bootHexFilePath, m_record.bootHexFile);
    ReadChipRecord();
    ReadBootSettings();
    if (IsSecurityPageChip(m_currentChipName))
        ApplySecurityPageSettings();
    // The boot image loads into the same record under the same ROM size, passing true where the
    // main image passes false.
    const uint16_t checksumValue = LoadHexImage(m_record, m_bootHexFilePath, m_record.romSize, true);
    m_record.bootChecksum = bootChecksum.text = PaddedChecksumText(checksumValue);
    AppendStatus(wxString::Format("Option : 0x%x", m_record.optionWord));
    UpdateGenerateButton();
}

void C51FormModel::ReadCodeOptions(const wxString& chip)
{
    WindowCodeOptionSink sink(*this, m_record);
    CodeOptionContext context;
    context.romSize = m_record.romSize;
    context.codeSecurityAddress = m_record.codeSecurityAddress;
    // The lambda reads m_record when called, so options reflect the image loaded most recently.
    context.imageByte = [this](uint64_t address) { return ImageByteOrFill(m_record, address); };
    ::ReadCodeOptions(chip, context, sink);
}

void C51FormModel::ShowSecurityByteLabel()
{
    CodeOptionContext context;
    context.codeSecurityAddress = m_record.codeSecurityAddress;
    context.imageByte = [this](uint64_t address) { return ImageByteOrFill(m_record, address); };
    m_record.securityLevel = security.text = SecurityByteLabel(context);
}

void C51FormModel::LoadMainFirmware(const wxString& path)
{
    const uint16_t checksumValue = LoadHexImage(m_record, path, m_record.romSize, false);
    m_record.checksum = checksum.text = PaddedChecksumText(checksumValue);
}

void C51FormModel::CheckHexFileExists(bool& valid)
{
    // Checks the picker's text, not the stored path; when it is missing, Fail marks the form
    // invalid and the recorded path follows on its own status line.
    if (wxFileExists(hexFile.text))
        return;
    Fail(valid, "Input file does not exists! Please check file :");
    AppendStatus(m_record.hexFile);
}

void C51FormModel::CheckBootCode(bool& valid)
{
    if (!HasUsableBootData(m_record))
        Fail(valid, "Boot hex file has no valid data!");
}

void C51FormModel::ShowBootGroupFor(const wxString& chip)
{
    // The boot group is shown only for security-page chips.
    bootGroup.visible = IsSecurityPageChip(chip);
}
