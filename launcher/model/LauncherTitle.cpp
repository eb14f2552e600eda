/*
 * Builds the window title as Title_Version, e.g. "Chip Order Form_V1.00" when both keys are
 * absent.
 */
#include "LauncherTitle.h"

#include "IniFile.h"

const char* const launcherBuiltInTitle = "Chip Order Form";

wxString ReadLauncherTitle(const wxString& settingsPath)
{
    IniFile ini;
    if (!ini.Load(settingsPath))
        return launcherBuiltInTitle;
    return ini.ReadText("General/Title", launcherBuiltInTitle) + "_" + ini.ReadText("General/Version", "V1.00");
}
