#pragma once

#include "GeneratorFrame.h"
#include "M0FormModel.h"
#include "MyFrame1.h"

// The 32-bit generator's main window: shows its form model and passes control events to it.
class ApprovalFormGeneratorMyFrame1 : public GeneratorFrame<MyFrame1, M0FormModel> {
public:
    ApprovalFormGeneratorMyFrame1(Platform& platform, int horizontalDotsPerInch);

private:
    bool ShowProgramState() override;
    void ReadUnboundControls() override;

    void OnCustomerRomYes(wxCommandEvent& event) override;
    void OnCustomerRomNo(wxCommandEvent& event) override;
    void OnCodeSecuritySelected(wxCommandEvent& event) override;
    void ReadRomRadios();
};
