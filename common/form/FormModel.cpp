/*
 * Keeps the generator window's state as plain control fields and reacts to edits. The view calls
 * the On handlers, and the Set*Text methods change a field and run its handler as a text event
 * would. Startup reads the settings, the chip catalogue and optionally the last options, then the
 * command line. ValidateInputs recomputes the Status box and the Generate button after most edits.
 * Rejected code-number and package-mark edits are undone through an echo flag that skips the
 * handler's re-entry.
 */
#include "FormModel.h"

#include "CatalogueEntry.h"
#include "CommandLine.h"
#include "InputRules.h"
#include "NumberText.h"

#include <wx/filefn.h>

namespace {
const wxString catalogueFileName = "ChipInfo.ini";
}

// The defaults match the QUARN form with boot code and unique code both set to No.
FormModel::FormModel(GeneratorKind kind, Platform& platform) : m_platform(platform), m_record(kind)
{
    bootNo.selected = true;
    uniqueNo.selected = true;
    quarnForm.selected = true;
    packageMark.text = "QUARN\nProduct no.\nDate code";
}

void FormModel::Startup()
{
    hexFile.textEditable = false;
    bootHexFile.textEditable = false;
    packageMark.editable = false;
    packageName.editable = false;
    bootChecksum.editable = false;
    // The 8-bit window shows the checksum in a disabled field instead.
    if (m_record.kind == GeneratorKind::M0)
        checksum.editable = false;
    chipIsSame.checked = true;
    bootHexFile.buttonEnabled = !bootNo.selected;

    // Last options are restored after the catalogue has loaded and before the command line, so a
    // chip given on the command line overrides a restored one.
    ReadAppSettings(SettingsFileName());
    ReadChipCatalogue(catalogueFileName);
    const bool restore = m_lastOptionsUse == LastOptionsUse::FromOrder ||
                         (m_lastOptionsUse == LastOptionsUse::AsSettingsSay && m_settings.restoreLastOptions);
    if (restore)
        RestoreLastOptions(m_lastOptionsPath);

    chipIsSame.enabled = false;
    chipName.enabled = true;
    ApplyCommandLine();
    // Restored options may have changed the form type, so the notes' visibility is set only now.
    markNotes.visible = customerForm.selected;
    FinishStartup();
    // Runs last so that the Status box ends up listing the problems with the final state.
    UpdateGenerateButton();
}

void FormModel::ApplyCommandLine()
{
    const CommandLineOrder order = ParseCommandLine(m_platform.CommandLine());
    // A product on the command line is used only together with a chip; an unknown chip leaves the
    // selection as it was but still goes to ApplyCommandLineChip.
    if (!order.hasChip)
        return;
    SelectChipIgnoringCase(order.chip);
    ApplyCommandLineChip(order.chip);
    if (order.hasProduct)
        m_record.product = order.product;
}

void FormModel::OnCompanyText()
{
    UpdateGenerateButton();
}

void FormModel::OnPackageNameText()
{
    UpdateGenerateButton();
}

void FormModel::OnChipIsSameClicked()
{
    if (chipIsSame.checked) {
        packageName.editable = false;
        SetPackageNameText(chipName.text);
    } else {
        packageName.editable = true;
    }
}

void FormModel::OnCancelClick()
{
    // Only the settings-driven mode saves, so a run using an order file never writes the last
    // options here.
    if (m_lastOptionsUse == LastOptionsUse::AsSettingsSay && m_settings.restoreLastOptions)
        SaveLastOptions(m_lastOptionsPath);
    closeRequested = true;
}

void FormModel::AppendStatus(const wxString& message)
{
    m_status.Append(message);
}

void FormModel::ClearStatus()
{
    m_status.Clear();
}

void FormModel::UpdateGenerateButton()
{
    // ValidateInputs clears the Status box first, so this call replaces any earlier message with
    // the current list of problems.
    generate.enabled = ValidateInputs();
}

void FormModel::Fail(bool& valid, const wxString& message)
{
    AppendStatus(message);
    valid = false;
}

bool FormModel::ValidateInputs()
{
    // Every check runs, so the Status box lists all failing inputs rather than only the first.
    ClearStatus();
    bool valid = true;

    const wxString chip = chipName.text.Upper();
    if (chip.empty())
        Fail(valid, "Chip Name cannot be empty!");
    // An empty name counts as known when the catalogue has chips, so it gets only the empty-name
    // message; Upper on both sides makes the comparison ignore case.
    bool knownChip = chip.empty() && !m_catalogue.ChipNames().empty();
    for (const wxString& name : m_catalogue.ChipNames())
        knownChip = knownChip || name.Upper() == chip;
    if (!knownChip)
        Fail(valid, "Invalid Chip Name!");

    if (hexFile.text.empty())
        Fail(valid, "Hex File cannot be empty!");
    else
        CheckHexFileExists(valid);

    if (bootYes.selected) {
        if (bootHexFile.text.empty()) {
            Fail(valid, "Boot Hex File cannot be empty!");
        } else if (!wxFileExists(m_bootHexFilePath)) {
            Fail(valid, "Input boot hex file does not exists! Please check file :");
            AppendStatus(m_bootHexFilePath);
        }
    }

    if (packageName.text.empty())
        Fail(valid, "Package name cannot be empty!");
    if (company.text.empty())
        Fail(valid, "Company cannot be empty!");
    if (codeNumber.text.empty())
        Fail(valid, "Code Number cannot be empty!");
    if (FindInvalidCodeNumberCharacter(codeNumber.text))
        Fail(valid, "Code Number must only contains English and Number characters");
    if (!ContainsDateCode(packageMark.text))
        Fail(valid, "Package mark must contains  \"Date code\".");
    if (m_record.dataLength > m_record.romSize)
        Fail(valid, "File Size is Error!");
    // Boot code is checked only once a boot file is named, since the empty case has already failed
    // above.
    if (bootYes.selected && !bootHexFile.text.empty())
        CheckBootCode(valid);
    return valid;
}

void FormModel::OnCustomerBootYes()
{
    bootHexFile.buttonEnabled = bootYes.selected;
    UpdateGenerateButton();
}

void FormModel::OnCustomerBootNo()
{
    // Choosing No drops the boot file and every boot value from the record, so a later Yes starts
    // with nothing.
    bootHexFile.buttonEnabled = !bootNo.selected;
    ClearPicker(bootHexFile);
    bootChecksum.text.clear();
    m_bootHexFilePath.clear();
    m_record.bootHexFile.clear();
    m_record.bootChecksum.clear();
    m_record.bootDataLength = 0;
    m_record.bootPattern = 0;
    UpdateGenerateButton();
}

void FormModel::OnCodeNumberText()
{
    // Set when RestoreRejectedEdit writes the last accepted text back; that write calls this
    // handler again, which must not validate or record the text a second time.
    if (m_codeNumberEcho) {
        m_codeNumberEcho = false;
        return;
    }
    const std::optional<wxUniChar> invalid = FindInvalidCodeNumberCharacter(codeNumber.text);
    if (!invalid) {
        m_lastAcceptedCodeNumber = codeNumber.text;
        UpdateGenerateButton();
        return;
    }
    ClearStatus();
    AppendStatus(wxString::Format("Invalid Input \"%s\" in Code Number.", wxString(*invalid)));
    AppendStatus("Code Number must only contains English and Number characters.");
    // For example, with "AB" accepted and "AB-" typed with the caret at 3, the field returns to
    // "AB" with the caret requested at 2.
    RestoreRejectedEdit(codeNumber, m_codeNumberEcho, m_lastAcceptedCodeNumber, &FormModel::SetCodeNumberText);
}

void FormModel::OnPackageMarkText()
{
    if (m_packageMarkEcho) {
        m_packageMarkEcho = false;
        return;
    }
    const std::vector<wxString> lines = CopyMarkLinesIntoRecord();
    wxString warning;
    // Having more lines than the record holds, or any line longer than the settings allow, undoes
    // the edit.
    if (lines.size() > m_record.markLines.size()) {
        warning = "Warning: Package Mark only allow 5 lines.";
    } else {
        for (const wxString& line : m_record.markLines) {
            if (static_cast<long>(line.length()) > m_settings.maxMarkLength)
                warning = wxString::Format("Warning: Each line of Package Mark only allow %ld characters.",
                                           m_settings.maxMarkLength);
        }
    }
    if (!warning.empty()) {
        ClearStatus();
        AppendStatus(warning);
        RestoreRejectedEdit(packageMark, m_packageMarkEcho, m_lastAcceptedPackageMark, &FormModel::SetPackageMarkText);
        return;
    }
    // A mark without the date code keeps its text but is not remembered as accepted, and the
    // Generate button is not updated, so the message stays.
    if (!ContainsDateCode(packageMark.text)) {
        ClearStatus();
        AppendStatus("Package mark must contains  \"Date code\".");
        return;
    }
    m_lastAcceptedPackageMark = packageMark.text;
    UpdateGenerateButton();
}

void FormModel::RestoreRejectedEdit(TextFieldState& field, bool& echoFlag, const wxString& lastAccepted,
                                    void (FormModel::*setText)(const wxString&))
{
    // The flag is set before the write because the setter runs the field's handler at once.
    echoFlag = true;
    const long caret = field.caret;
    (this->*setText)(lastAccepted);
    // caret - 1 puts the caret before the refused character, taking it that one character was
    // typed; at caret 0 no range is requested.
    if (caret > 0)
        field.requestedRange = TextRange{caret - 1, caret - 1};
}

void FormModel::OnQuarnFormSelected()
{
    ApplyFormType("QUARN\nProduct no.\nDate code", false);
}

void FormModel::OnCustomerFormSelected()
{
    ApplyFormType("\n\nDate code", true);
}

void FormModel::ApplyFormType(const wxString& markPattern, bool customerForm)
{
    // Setting the mark runs OnPackageMarkText, which checks it and updates the Generate button.
    SetPackageMarkText(markPattern);
    packageMark.editable = customerForm;
    markNotes.visible = customerForm;
    if (ClearsStatusAfterFormType())
        ClearStatus();
}

void FormModel::ChooseHexFile(const wxString& path)
{
    SetPickerText(hexFile, path, &FormModel::OnHexFileChanged);
}

void FormModel::ChooseBootHexFile(const wxString& path)
{
    SetPickerText(bootHexFile, path, &FormModel::OnBootHexFileChanged);
}

void FormModel::ReadAppSettings(const wxString& fileName)
{
    if (ReadAppSettingsFile(fileName, m_settings))
        windowTitle = m_settings.title;
}

void FormModel::ReadChipCatalogue(const wxString& fileName)
{
    m_catalogue.Load(fileName);
    if (m_catalogue.Count() < 1)
        AppendStatus("Get Chip Count Failed.");

    // The list and text are emptied first, the text through SetChipNameText so the chip-name
    // handler runs, so nothing of an earlier chip list survives.
    chipName.items.clear();
    chipName.selection = -1;
    SetChipNameText(wxString());

    chipName.items = m_catalogue.ChipNames();
    SelectChipIndex(DefaultChipIndex());
    SyncPackageName(chipName.text);
    ReadChipRecord();
}

void FormModel::ReadChipRecord()
{
    if (chipName.selection < 0)
        return;
    // An entry holds the chip name, its catalogue section and the hexadecimal ROM size; when
    // fields are missing, the name and section keep their earlier values, while the ROM size
    // becomes 0.
    const std::vector<wxString> fields = SplitCatalogueEntry(m_catalogue.Entries()[chipName.selection]);
    if (fields.size() >= 1)
        m_currentChipName = fields[0];
    if (fields.size() >= 2)
        m_catalogueSection = fields[1];
    m_record.romSize = fields.size() >= 3 ? ParseHexNumber(fields[2]) : 0;
    ReadChipRecordValues();
}

void FormModel::ReadBootSettings()
{
    // ParseCNumber reads C notation and leaves the field as it was on unreadable text, so "010"
    // for DataBit gives 8 and "abc" keeps the earlier value.
    ReadSectionNumber("BootSize", "0x0", m_record.bootSize);
    ReadSectionNumber("FillPattern", "0xFF", m_record.fillPattern);
    ReadSectionNumber("DataBit", "32", m_record.dataWidth);
}

void FormModel::SyncPackageName(const wxString& name)
{
    if (chipIsSame.checked)
        SetPackageNameText(name);
}

void FormModel::SetChipNameText(const wxString& text)
{
    chipName.text = text;
    OnChipNameText();
}

void FormModel::SetPackageNameText(const wxString& text)
{
    packageName.text = text;
    OnPackageNameText();
}

void FormModel::SetCompanyText(const wxString& text)
{
    company.text = text;
    OnCompanyText();
}

void FormModel::SetCodeNumberText(const wxString& text)
{
    codeNumber.text = text;
    OnCodeNumberText();
}

void FormModel::SetPackageMarkText(const wxString& text)
{
    packageMark.text = text;
    OnPackageMarkText();
}

void FormModel::SetPickerText(FilePickerState& picker, const wxString& text, void (FormModel::*handler)())
{
    picker.text = text;
    // The handler runs only for a new, existing file; any other text stays in the field without
    // changing the picked path.
    if (text.empty() || text == picker.path || !wxFileExists(text))
        return;
    picker.path = text;
    (this->*handler)();
}

void FormModel::ClearPicker(FilePickerState& picker)
{
    picker.text.clear();
    picker.path.clear();
}

void FormModel::RememberPickedFile(FilePickerState& picker, wxString& rememberedPath, wxString& recordName)
{
    // The field then shows the full path, with all of it selected.
    rememberedPath = picker.path;
    recordName = FileNameWithExtension(picker.path);
    picker.text = picker.path;
    SelectWholeText(picker);
}

void FormModel::SelectWholeText(FilePickerState& picker)
{
    picker.requestedRange = TextRange{0, static_cast<long>(picker.text.length())};
}

bool FormModel::SelectChipIgnoringCase(const wxString& name)
{
    // The first item equal to name apart from case wins.
    for (size_t i = 0; i < chipName.items.size(); ++i) {
        if (chipName.items[i].CmpNoCase(name) == 0) {
            SelectChipIndex(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void FormModel::SelectChipIndex(int index)
{
    // Unlike SetChipNameText, this sets the text without running OnChipNameText; an index out of
    // range clears both selection and text.
    if (index >= 0 && static_cast<size_t>(index) < chipName.items.size()) {
        chipName.selection = index;
        chipName.text = chipName.items[index];
    } else {
        chipName.selection = -1;
        chipName.text.clear();
    }
}

void FormModel::ReadSectionNumber(const wxString& key, const wxString& defaultValue, uint32_t& field) const
{
    ParseCNumber(ReadSectionText(key, defaultValue), field);
}

wxString FormModel::ReadSectionText(const wxString& key, const wxString& defaultValue) const
{
    return m_catalogue.SectionValue(m_catalogueSection, key, defaultValue);
}

std::vector<wxString> FormModel::CopyMarkLinesIntoRecord()
{
    const std::vector<wxString> lines = SplitMarkLines(packageMark.text);
    // Record slots past the typed lines are blanked and lines past the slots are dropped, but all
    // lines are returned so the caller can count them.
    for (size_t i = 0; i < m_record.markLines.size(); ++i)
        m_record.markLines[i] = i < lines.size() ? lines[i] : wxString();
    return lines;
}
