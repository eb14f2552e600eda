/*
 * Loads the icon from the Windows resource, or from the embedded image on other platforms.
 */
#include "ApplicationIcon.h"

#ifndef __WXMSW__
#include "application_icon.xpm"
#endif

wxIcon ApplicationIcon()
{
#ifdef __WXMSW__
    return wxICON(APICON);
#else
    return wxIcon(application_icon);
#endif
}
