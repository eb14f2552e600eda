#pragma once

#include <wx/string.h>

// The toolkit's standard About box, without a parent, with the maker's copyright line and web
// address (settings of the build).
void ShowAboutBox(const wxString& name, const wxString& version);
