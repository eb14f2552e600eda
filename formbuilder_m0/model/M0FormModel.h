#pragma once

#include "FormModel.h"

// The 32-bit generator's window: Customer ROM Code with the blank image, a Code Security choice
// filled per chip, and boot code in the normal or the user boot mode layout.
class M0FormModel : public FormModel {
public:
    explicit M0FormModel(Platform& platform);

    // The window's title until the settings file names it.
    static wxString BuiltInTitle() { return "Approval Form Generator"; }
    // The window is taller on screens scaled above 96 dots per inch.
    static int InitialWindowHeight(int horizontalDotsPerInch) { return horizontalDotsPerInch / 96.0 > 1.0 ? 990 : 900; }

    void OnHexFileChanged() override;
    void OnBootHexFileChanged() override;
    void OnCustomerRomYes();
    void OnCustomerRomNo();
    void OnCodeSecuritySelected();

    void ApplyCodeSecurityLevels();
    void ReadBootSettings() override;

    enum class Images { Main, Boot, Both };
    // Reloads the chosen firmware and boot code files and shows their checksums.
    void RefreshChecksums(Images images);

    RadioButtonState romYes;
    RadioButtonState romNo;
    ChoiceState codeSecurity;

protected:
    wxString SettingsFileName() const override { return "QX32ApprovalFormGenerator.ini"; }
    int DefaultChipIndex() const override { return 30; }
    void ReadChipRecordValues() override;
    void ApplyCommandLineChip(const wxString& chip) override;
    void FinishStartup() override;
    void CheckHexFileExists(bool& valid) override;
    void CheckBootCode(bool& valid) override;
    bool ClearsStatusAfterFormType() const override { return false; }
    IniEntries LastOptionEntries() const override;
    void RestoreLastOptionEntries(const IniFile& file) override;
    void CollectFormData() override;
    wxString OutputFolder() const override;
    wxString OutputBaseName() const override;
    wxString PackageFileExtension() const override { return ".qx32"; }
    void ListFirmwareFiles(const wxString& outputFolder) override;
    wxString ChooseTemplate() override { return "QUARN 32bit MCU CHIP ORDER FORM Template.xml"; }

private:
    // The firmware file the validation and Generate look for: the chosen file's folder and the
    // record's file name.
    wxString RememberedHexFilePath() const;

    // The Chip Name text whose levels the Code Security choice holds.
    wxString m_securityLevelsChipText;
};
