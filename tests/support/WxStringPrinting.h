#pragma once

#include <wx/string.h>

#include <ostream>

// Lets GoogleTest show wxString values in failure messages as text rather than as code points.
inline void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}
