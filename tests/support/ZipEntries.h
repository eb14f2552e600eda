#pragma once

#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

// The entries of a zip archive, in archive order: name (with "/" separators) and content.
std::vector<std::pair<wxString, std::string>> ReadZipEntries(const wxString& archivePath);
