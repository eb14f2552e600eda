#pragma once

#include <wx/dir.h>
#include <wx/string.h>

#include <algorithm>
#include <vector>

// The sorted names of everything in a folder, hidden entries included, so that a test can see
// that a writer left nothing stray behind.
inline std::vector<wxString> FolderEntries(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool found = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); found;
         found = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}
