#pragma once

#include "AppSettings.h"
#include "ChipCatalogue.h"
#include "ChipRecord.h"
#include "ControlState.h"
#include "StatusBox.h"
#include "platform.h"

#include <wx/string.h>

#include <utility>
#include <vector>

class IniFile;

// The toolkit-free state and behaviour of a generator window, shared by both generator programs.
// Every control of the window has its state here; handlers are methods. Where a program write to
// a control would raise that control's event in the window, the model calls the handler itself,
// so nested handler runs are plain calls.
class FormModel {
public:
    FormModel(GeneratorKind kind, Platform& platform);
    virtual ~FormModel() = default;
    FormModel(const FormModel&) = delete;
    FormModel& operator=(const FormModel&) = delete;

    // The window's construction sequence, run once the controls exist, in the current directory.
    void Startup();

    // Handlers of controls both programs have.
    void OnCompanyText();
    void OnPackageNameText();
    void OnChipIsSameClicked();
    void OnStatusText() {}
    void OnCancelClick();
    void OnCustomerBootYes();
    void OnCustomerBootNo();
    void OnCodeNumberText();
    void OnPackageMarkText();
    void OnQuarnFormSelected();
    void OnCustomerFormSelected();
    // The Chip Name list's text changed. Only the 8-bit generator binds it.
    virtual void OnChipNameText() {}
    // A file picker took a new file (its path is the picker's path).
    virtual void OnHexFileChanged() = 0;
    virtual void OnBootHexFileChanged() = 0;

    // The user chose a file in a picker: the picker takes it and reports it when it is an
    // existing file other than the picker's current one.
    void ChooseHexFile(const wxString& path);
    void ChooseBootHexFile(const wxString& path);

    // Status box operations.
    void AppendStatus(const wxString& message);
    void ClearStatus();
    void UpdateGenerateButton();
    // Checks every entry of the form, reports each problem and tells whether all passed.
    bool ValidateInputs();

    // Last options: Cancel saves the form's entries, the next start restores them.
    bool SaveLastOptions(const wxString& path) const;
    bool RestoreLastOptions(const wxString& path);
    // Restores the start-up entries from this file whatever the settings say, and never saves
    // them (an order given to the batch mode).
    void UseOrderFile(const wxString& path);
    // Neither restores nor saves the last options, whatever the settings say (a report of what
    // a fresh start holds).
    void IgnoreLastOptions();

    // The Generate button: collects the form, validates it and writes the approval package.
    void OnGenerateClick();
    // Whether the last Generate wrote the archive.
    bool ArchiveWritten() const { return m_archiveWritten; }
    // Generate opens the finished document unless this is switched off (batch mode).
    void SetOpensDocument(bool opens) { m_opensDocument = opens; }

    // Settings and catalogue.
    void ReadAppSettings(const wxString& fileName);
    void ReadChipCatalogue(const wxString& fileName);
    void ReadChipRecord();
    virtual void ReadBootSettings();
    void SyncPackageName(const wxString& name);

    ChipRecord& Record() { return m_record; }
    const ChipRecord& Record() const { return m_record; }
    const wxString& CurrentChipName() const { return m_currentChipName; }
    const wxString& CatalogueSection() const { return m_catalogueSection; }
    const StatusBox& Status() const { return m_status; }
    long MaxMarkLength() const { return m_settings.maxMarkLength; }
    bool RestoresLastOptions() const { return m_settings.restoreLastOptions; }
    // Name and version of the About box: empty when the settings file was missing.
    const wxString& AboutName() const { return m_settings.title; }
    const wxString& AboutVersion() const { return m_settings.version; }

    // Controls both programs have.
    TextFieldState company;
    ComboBoxState chipName;
    TextFieldState packageName;
    CheckBoxState chipIsSame;
    FilePickerState hexFile;
    TextFieldState checksum;
    RadioButtonState bootYes;
    RadioButtonState bootNo;
    FilePickerState bootHexFile;
    TextFieldState bootChecksum;
    RadioButtonState uniqueYes;
    RadioButtonState uniqueNo;
    TextFieldState codeNumber;
    RadioButtonState quarnForm;
    RadioButtonState customerForm;
    TextFieldState packageMark;
    ControlState markNotes; // the two note labels beside the package mark
    TextFieldState remark;
    ControlState generate;

    wxString windowTitle;
    bool layoutRequested = false; // shown or hidden controls need the window laid out again
    bool closeRequested = false;

protected:
    // Program text writes that raise the control's text-changed event in the window.
    void SetChipNameText(const wxString& text);
    void SetPackageNameText(const wxString& text);
    // Selects the list item equal to name ignoring case; false (nothing changed) when none is.
    bool SelectChipIgnoringCase(const wxString& name);
    void SelectChipIndex(int index);
    void SetCompanyText(const wxString& text);
    void SetCodeNumberText(const wxString& text);
    void SetPackageMarkText(const wxString& text);
    // Puts text into a picker's text field as a program write does: the picker takes an existing
    // file other than its current one as its new file and reports it through handler.
    void SetPickerText(FilePickerState& picker, const wxString& text, void (FormModel::*handler)());
    // Empties a picker; it then holds no file.
    static void ClearPicker(FilePickerState& picker);
    static void SelectWholeText(FilePickerState& picker);
    // Remembers the file a picker took: its full path, its name for the record, and the picker
    // showing the path wholly selected.
    static void RememberPickedFile(FilePickerState& picker, wxString& rememberedPath, wxString& recordName);

    // Reads a C-number key of the current catalogue section into field; a value that is no
    // number leaves the field as it was.
    void ReadSectionNumber(const wxString& key, const wxString& defaultValue, uint32_t& field) const;
    wxString ReadSectionText(const wxString& key, const wxString& defaultValue) const;

    virtual wxString SettingsFileName() const = 0;
    virtual int DefaultChipIndex() const = 0;
    // The program's part of ReadChipRecord, after the ROM size.
    virtual void ReadChipRecordValues() = 0;
    // Applies the "/Chip:" of the command line (the list selection is already made).
    virtual void ApplyCommandLineChip(const wxString& chip) = 0;
    // The program's last start-up steps before the Generate button is evaluated.
    virtual void FinishStartup() {}
    // The validation checks that differ between the programs: that the firmware file exists,
    // and that the boot code is usable.
    virtual void CheckHexFileExists(bool& valid) = 0;
    virtual void CheckBootCode(bool& valid) = 0;
    using IniEntries = std::vector<std::pair<wxString, wxString>>;
    // The program's last options in the order they are saved.
    virtual IniEntries LastOptionEntries() const = 0;
    // Puts the program's last options into the form.
    virtual void RestoreLastOptionEntries(const IniFile& file) = 0;
    // Restore steps both programs share.
    void RestoreChipIsSame(const IniFile& file);
    void RestorePackageMark(const IniFile& file);
    void RestoreBootCode(const IniFile& file);
    // "1" or "0", as the last-options file holds flags.
    static wxString FlagText(bool on) { return on ? "1" : "0"; }
    // Selects "YES" or "NO" of a pair of radio buttons.
    static void SelectYesOrNo(RadioButtonState& yes, RadioButtonState& no, bool selectYes);

    // Generate's program steps: copying the form into the record, and naming the package.
    virtual void CollectFormData() = 0;
    virtual wxString OutputFolder() const = 0;
    virtual wxString OutputBaseName() const = 0;
    virtual wxString PackageFileExtension() const = 0;
    // Adds the firmware files to the record's file list.
    virtual void ListFirmwareFiles(const wxString& outputFolder) = 0;
    // The approval form template; may add files to the list that only its form names.
    virtual wxString ChooseTemplate() = 0;
    // Sets the record's five mark lines from the package mark and returns all its lines.
    std::vector<wxString> CopyMarkLinesIntoRecord();
    // The same for Generate, which warns when lines are dropped.
    void CollectMarkLines();
    wxString DateText() const;
    // The list item at the selection, empty without one.
    wxString SelectedChipItem() const;

    // Whether choosing a form type ends by clearing the Status box.
    virtual bool ClearsStatusAfterFormType() const = 0;
    void Fail(bool& valid, const wxString& message);

    Platform& m_platform;
    ChipRecord m_record;
    ChipCatalogue m_catalogue;
    StatusBox m_status;
    wxString m_currentChipName;
    wxString m_catalogueSection;
    // The firmware and boot code files the user chose last (full paths; empty when none).
    wxString m_hexFilePath;
    wxString m_bootHexFilePath;

private:
    void ApplyCommandLine();
    void ApplyFormType(const wxString& markPattern, bool customerForm);
    // Undoes a rejected edit: the field returns to its last accepted text and the caret steps
    // back over the rejected character.
    void RestoreRejectedEdit(TextFieldState& field, bool& echoFlag, const wxString& lastAccepted,
                             void (FormModel::*setText)(const wxString&));

    // Where the last options come from: the settings decide, an order file, or nowhere.
    enum class LastOptionsUse { AsSettingsSay, FromOrder, Never };
    LastOptionsUse m_lastOptionsUse = LastOptionsUse::AsSettingsSay;
    wxString m_lastOptionsPath = "RecentHistory.ini";
    bool m_opensDocument = true;
    bool m_archiveWritten = false;

    // Input rule state: the last texts that passed the rules, and flags that let the field's
    // change notification after a restoring write pass without re-running the rule.
    wxString m_lastAcceptedCodeNumber;
    bool m_codeNumberEcho = false;
    wxString m_lastAcceptedPackageMark;
    bool m_packageMarkEcho = false;

    // Title and version start empty and stay so without a settings file.
    AppSettings m_settings{wxString(), wxString(), false, 30};
};
