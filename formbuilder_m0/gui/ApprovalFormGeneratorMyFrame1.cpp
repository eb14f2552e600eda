/*
 * Connects the 32-bit model's ROM radios and code security choice to the window. Each handler
 * copies the control values into the model first, then calls the model's matching method inside
 * Handle.
 */
#include "ApprovalFormGeneratorMyFrame1.h"

ApprovalFormGeneratorMyFrame1::ApprovalFormGeneratorMyFrame1(Platform& platform, int horizontalDotsPerInch)
    : GeneratorFrame(platform, wxSize(580, M0FormModel::InitialWindowHeight(horizontalDotsPerInch)))
{
    m_model.Startup();
    ShowModel();
}

bool ApprovalFormGeneratorMyFrame1::ShowProgramState()
{
    ShowState(m_romYesRadio, m_model.romYes);
    ShowState(m_romNoRadio, m_model.romNo);
    ShowState(m_codeSecurityChoice, m_model.codeSecurity);
    return false;
}

void ApprovalFormGeneratorMyFrame1::ReadUnboundControls()
{
    // The base class reads its own controls first; only the chip list is added here.
    GeneratorFrame::ReadUnboundControls();
    // Choosing a chip here changes only the list until the record is read again.
    ReadState(m_chipNameCombo, m_model.chipName);
}

// Both radios are read because choosing one clears the other, as they share one wxRB_GROUP.
void ApprovalFormGeneratorMyFrame1::ReadRomRadios()
{
    ReadState(m_romYesRadio, m_model.romYes);
    ReadState(m_romNoRadio, m_model.romNo);
}

void ApprovalFormGeneratorMyFrame1::OnCustomerRomYes(wxCommandEvent&)
{
    // The model sees both radio states before OnCustomerRomYes runs.
    Handle([this] {
        ReadRomRadios();
        m_model.OnCustomerRomYes();
    });
}

void ApprovalFormGeneratorMyFrame1::OnCustomerRomNo(wxCommandEvent&)
{
    Handle([this] {
        ReadRomRadios();
        m_model.OnCustomerRomNo();
    });
}

void ApprovalFormGeneratorMyFrame1::OnCodeSecuritySelected(wxCommandEvent&)
{
    Handle([this] {
        // The choice's selection is copied into the model before the model reacts to it.
        ReadState(m_codeSecurityChoice, m_model.codeSecurity);
        m_model.OnCodeSecuritySelected();
    });
}
