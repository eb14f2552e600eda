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
