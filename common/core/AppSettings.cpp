/*
 * Copies the "General" keys of the settings file into settings, each missing key taking the
 * struct's default; a failed load returns false before any field is written.
 */
#include "AppSettings.h"

#include "IniFile.h"

bool ReadAppSettingsFile(const wxString& path, AppSettings& settings)
{
    IniFile ini;
    if (!ini.Load(path))
        return false;
    const AppSettings defaults;
    settings.title = ini.ReadText("General/Title", defaults.title);
    settings.version = ini.ReadText("General/Version", defaults.version);
    settings.restoreLastOptions = ini.ReadBoolean("General/RecentHistory", defaults.restoreLastOptions);
    settings.maxMarkLength = ini.ReadInteger("General/MaxMarkLength", defaults.maxMarkLength);
    return true;
}
