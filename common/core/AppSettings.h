#pragma once

#include <wx/string.h>

// The generator's settings file ("General" group).
struct AppSettings {
    wxString title = "32Bits Approval Form Generator";
    wxString version = "V1.00";
    bool restoreLastOptions = false;
    long maxMarkLength = 30;
};

// Reads the settings file; false (and settings untouched) when it is missing or unreadable.
bool ReadAppSettingsFile(const wxString& path, AppSettings& settings);
