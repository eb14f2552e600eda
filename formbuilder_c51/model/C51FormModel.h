#pragma once

#include "FormModel.h"

#include <functional>

// The 8-bit generator's window: code option fields, and a Customer Boot Code group shown only
// for security-page chips.
class C51FormModel : public FormModel {
public:
    explicit C51FormModel(Platform& platform);

    // The window's title until the settings file names it.
    static wxString BuiltInTitle() { return "Quarn 8-bit MCU Chip Order Form Generator"; }

    // Asks the user for a firmware file after a chip is picked; an empty result means cancelled.
    void SetHexFileDialog(std::function<wxString()> dialog) { m_hexFileDialog = std::move(dialog); }

    void OnChipNameSelected();
    void OnChipNameText() override;
    void OnHexFileChanged() override;
    void OnBootHexFileChanged() override;

    void ApplySecurityPageSettings();
    // Reads the chip's code option include file and shows the option labels.
    void ReadCodeOptions(const wxString& chip);

    ControlState bootGroup;
    TextFieldState highClockSource;
    TextFieldState security;
    TextFieldState watchdog;

protected:
    wxString SettingsFileName() const override { return "QXC51ApprovalFormGenerator.ini"; }
    int DefaultChipIndex() const override { return 0; }
    void ReadChipRecordValues() override;
    void ApplyCommandLineChip(const wxString& chip) override;
    void FinishStartup() override;
    void CheckHexFileExists(bool& valid) override;
    void CheckBootCode(bool& valid) override;
    bool ClearsStatusAfterFormType() const override { return true; }
    IniEntries LastOptionEntries() const override;
    void RestoreLastOptionEntries(const IniFile& file) override;
    void CollectFormData() override;
    wxString OutputFolder() const override;
    wxString OutputBaseName() const override;
    wxString PackageFileExtension() const override { return ".qx51"; }
    void ListFirmwareFiles(const wxString& outputFolder) override;
    wxString ChooseTemplate() override;

private:
    // Shows the Customer Boot Code group for a security-page chip, hides it otherwise.
    void ShowBootGroupFor(const wxString& chip);
    // Loads the main firmware and shows its checksum.
    void LoadMainFirmware(const wxString& path);
    void ShowSecurityByteLabel();

    std::function<wxString()> m_hexFileDialog;
};
