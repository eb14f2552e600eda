#pragma once

#include <wx/string.h>

// The launcher's title before (and without) its settings file.
extern const char* const launcherBuiltInTitle;

// The window title from the launcher's settings file: title "_" version, or the built-in title
// when the file is missing or unreadable.
wxString ReadLauncherTitle(const wxString& settingsPath);
