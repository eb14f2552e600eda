/*
 * Loads the suite's icon: the built-in resource on Windows, and elsewhere a PNG file beside the
 * program. An invalid icon is returned when the file is missing.
 */
#include "ApplicationIcon.h"

#ifndef __WXMSW__
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#endif

wxIcon LoadApplicationIcon(const wxString& programFolder)
{
#ifdef __WXMSW__
    wxUnusedVar(programFolder);
    return wxICON(APICON);
#else
    const wxString path = programFolder + wxFileName::GetPathSeparator() + "chip-order-form.png";
    if (!wxFileExists(path))
        return wxIcon();
    // The PNG handler is added only when none is registered yet, so repeated calls do not stack
    // handlers.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // A damaged icon file is no reason to bother the user.
    wxLogNull quiet;
    return wxIcon(path, wxBITMAP_TYPE_PNG);
#endif
}
