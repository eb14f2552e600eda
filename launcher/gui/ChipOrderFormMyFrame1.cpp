/*
 * Connects the launcher window to its model. The constructor starts the model, shows any catalogue
 * error in a message box, and then displays the lists. Series selection and OK copy the list
 * selections into the model before calling it, and Cancel closes the window.
 */
#include "ChipOrderFormMyFrame1.h"

#include "ApplicationIcon.h"
#include "ListBoxSync.h"

#include <wx/msgdlg.h>

ChipOrderFormMyFrame1::ChipOrderFormMyFrame1(Platform& platform)
    : MyFrame1(nullptr, wxID_ANY, ChipOrderFormModel::BuiltInTitle(), wxDefaultPosition, wxSize(500, 488)),
      m_model(platform)
{
    SetIcon(ApplicationIcon());
    m_model.Startup();
    if (!m_model.catalogueError.empty())
        wxMessageBox(m_model.catalogueError, ChipOrderFormModel::BuiltInTitle(), wxOK | wxICON_ERROR);
    ShowModel();
}

void ChipOrderFormMyFrame1::ShowModel()
{
    // The title is set only when it differs from the model's.
    if (GetTitle() != m_model.windowTitle)
        SetTitle(m_model.windowTitle);
    ShowList(m_seriesList, m_model.seriesList);
    ShowList(m_chipList, m_model.chipList);
}

void ChipOrderFormMyFrame1::OnSeriesSelected(wxCommandEvent&)
{
    ReadList(m_seriesList, m_model.seriesList);
    m_model.OnSeriesSelected();
    // The view is redrawn because selecting a series can change the model's chip list.
    ShowModel();
}

void ChipOrderFormMyFrame1::OnOkClick(wxCommandEvent&)
{
    // The chip list raises no handler: the model learns its selection here.
    ReadList(m_seriesList, m_model.seriesList);
    ReadList(m_chipList, m_model.chipList);
    m_model.OnOkClick();
}

void ChipOrderFormMyFrame1::OnCancelClick(wxCommandEvent&)
{
    Close(true);
}
