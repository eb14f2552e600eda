#pragma once

#include <wx/string.h>

#include <optional>

// The generator program that serves a product number, below the launcher's folder; none for
// product numbers outside the table.
std::optional<wxString> GeneratorProgramPath(const wxString& launcherFolder, long product);

// The command line the generators parse: "/Chip:" chip " /Product:" product, the chip unquoted.
wxString GeneratorArguments(const wxString& chip, long product);
