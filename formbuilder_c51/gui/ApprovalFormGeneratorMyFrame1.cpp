#include "ApprovalFormGeneratorMyFrame1.h"

ApprovalFormGeneratorMyFrame1::ApprovalFormGeneratorMyFrame1(Platform& platform)
    : GeneratorFrame(platform, wxSize(550, 870))
{
    m_model.Startup();
    ShowModel();
}

bool ApprovalFormGeneratorMyFrame1::ShowProgramState()
{
    ShowState(m_highClockSourceText, m_model.highClockSource);
    ShowState(m_securityText, m_model.security);
    ShowState(m_watchdogText, m_model.watchdog);
    const bool bootGroupShown = m_bootGroupSizer->GetStaticBox()->IsShown();
    if (bootGroupShown == m_model.bootGroup.visible)
        return false;
    m_formGridSizer->Show(m_bootGroupSizer, m_model.bootGroup.visible, true);
    return true;
}
