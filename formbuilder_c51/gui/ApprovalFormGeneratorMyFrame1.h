#pragma once

#include "C51FormModel.h"
#include "GeneratorFrame.h"
#include "MyFrame1.h"

// The 8-bit generator's main window: shows its form model and passes control events to it.
class ApprovalFormGeneratorMyFrame1 : public GeneratorFrame<MyFrame1, C51FormModel> {
public:
    explicit ApprovalFormGeneratorMyFrame1(Platform& platform);

private:
    bool ShowProgramState() override;
    wxString AskForHexFile();

    void OnChipNameSelected(wxCommandEvent& event) override;
    void OnChipNameText(wxCommandEvent& event) override;
    void OnUniqueCodeSelected(wxCommandEvent& event) override;
};
