#include "AboutBox.h"

#include "ApplicationIcon.h"

#include <wx/aboutdlg.h>

void ShowAboutBox(const wxString& name, const wxString& version)
{
    wxAboutDialogInfo info;
    info.SetName(name);
    info.SetVersion(version);
    info.SetCopyright(QX_COPYRIGHT);
    info.SetWebSite(QX_WEBSITE, QX_WEBSITE);
    info.SetIcon(ApplicationIcon());
    wxAboutBox(info, nullptr);
}
