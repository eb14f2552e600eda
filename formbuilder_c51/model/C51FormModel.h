#pragma once

#include "FormModel.h"

// The 8-bit generator's window: code option fields, and a Customer Boot Code group shown only
// for security-page chips.
class C51FormModel : public FormModel {
public:
    explicit C51FormModel(Platform& platform);

    // The window's title until the settings file names it.
    static wxString BuiltInTitle() { return "Quarn 8-bit MCU Chip Order Form Generator"; }

    void ApplySecurityPageSettings();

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

private:
    // Shows the Customer Boot Code group for a security-page chip, hides it otherwise.
    void ShowBootGroupFor(const wxString& chip);
    void LoadCodeOptions(const wxString& chip);
};
