#include "GeneratorProgram.h"

#include <wx/filename.h>

#include <array>

namespace {

struct ProgramLocation {
    const char* folder;
    const char* file;
};

// Product 1's generator is not part of this suite; it is started all the same when present.
const std::array<ProgramLocation, 3> programs{{
    {"Form Builder M0", "Form Builder M0"},
    {"Form Builder OTP Flash", "Form Builder OTP_Flash"},
    {"Form Builder C51", "Form Builder C51"},
}};

// Index into programs for each product number.
const std::array<size_t, 6> programOfProduct{0, 1, 2, 2, 0, 2};

#ifdef __WINDOWS__
const char* const programSuffix = ".exe";
#else
const char* const programSuffix = "";
#endif

} // namespace

std::optional<wxString> GeneratorProgramPath(const wxString& launcherFolder, long product)
{
    if (product < 0 || product >= static_cast<long>(programOfProduct.size()))
        return std::nullopt;
    const ProgramLocation& location = programs[programOfProduct[static_cast<size_t>(product)]];
    const wxString separator = wxFileName::GetPathSeparator();
    return launcherFolder + separator + location.folder + separator + location.file + programSuffix;
}

wxString GeneratorArguments(const wxString& chip, long product)
{
    return wxString::Format("/Chip:%s /Product:%ld", chip, product);
}
