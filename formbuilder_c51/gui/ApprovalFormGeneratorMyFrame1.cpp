/*
 * Main window of the 8-bit generator: it pairs the MyFrame1 layout with a C51FormModel through
 * GeneratorFrame, forwards chip combo events to the model inside Handle, and copies the model's
 * option texts and boot group visibility back to the window.
 */
#include "ApprovalFormGeneratorMyFrame1.h"

#include <wx/filedlg.h>

ApprovalFormGeneratorMyFrame1::ApprovalFormGeneratorMyFrame1(Platform& platform)
    : GeneratorFrame(platform, wxSize(550, 870))
{
    // Installed before Startup so the model can open a hex file dialog from any step that follows.
    m_model.SetHexFileDialog([this] { return AskForHexFile(); });
    m_model.Startup();
    ShowModel();
}

wxString ApprovalFormGeneratorMyFrame1::AskForHexFile()
{
    wxFileDialog dialog(this, "Select a file", wxString(), wxString(), "Hex File (*.hex)|*.hex", wxFD_OPEN);
    // Cancel returns an empty path, which the model treats as no file chosen.
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

bool ApprovalFormGeneratorMyFrame1::ShowProgramState()
{
    ShowState(m_highClockSourceText, m_model.highClockSource);
    ShowState(m_securityText, m_model.security);
    ShowState(m_watchdogText, m_model.watchdog);
    const bool bootGroupShown = m_bootGroupSizer->GetStaticBox()->IsShown();
    // True only when the boot group's visibility had to change.
    if (bootGroupShown == m_model.bootGroup.visible)
        return false;
    m_formGridSizer->Show(m_bootGroupSizer, m_model.bootGroup.visible, true);
    return true;
}

void ApprovalFormGeneratorMyFrame1::OnChipNameSelected(wxCommandEvent&)
{
    Handle([this] {
        ReadState(m_chipNameCombo, m_model.chipName);
        m_model.OnChipNameSelected();
    });
}

void ApprovalFormGeneratorMyFrame1::OnChipNameText(wxCommandEvent&)
{
    Handle([this] {
        ReadState(m_chipNameCombo, m_model.chipName);
        m_model.OnChipNameText();
    });
}

void ApprovalFormGeneratorMyFrame1::OnUniqueCodeSelected(wxCommandEvent&)
{
    // The choice is read when generating; the handler only keeps the model current.
    Handle([] {});
}
