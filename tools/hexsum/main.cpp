/*
 * Parses the command line, checks that ChipInfo.ini is in the current folder, runs ReportFirmware
 * and prints each returned key=value line to standard output. Every failure writes one "hexsum: "
 * message to standard error and exits with 2, and success exits with 0.
 */
#include "HexDiagnostics.h"
#include "HexsumOptions.h"
#include "HexsumReport.h"

#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <iostream>

// Prints what a generator window states about a firmware file, for scripts.
int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk()) {
        std::fprintf(stderr, "hexsum: cannot initialise\n");
        return 2;
    }
    // Log messages and hex diagnostics go to standard error, and only warnings and worse are
    // logged, so standard output carries only report lines.
    wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Warning);
    SetHexDiagnosticStream(std::cerr);

    std::vector<wxString> arguments;
    // Starts at 1 to leave out argv[0], the program name.
    for (int i = 1; i < argc; ++i)
        arguments.push_back(wxString(argv[i]));
    wxString error;
    const std::optional<HexsumOptions> options = ParseHexsumArguments(arguments, error);
    if (!options) {
        std::fprintf(stderr, "hexsum: %s\n", static_cast<const char*>(error.utf8_str()));
        return 2;
    }
    // Checked after parsing, so a usage error is reported before a missing catalogue.
    if (!wxFileExists("ChipInfo.ini")) {
        std::fprintf(stderr, "hexsum: no ChipInfo.ini in the current folder\n");
        return 2;
    }

    std::vector<wxString> lines;
    if (!ReportFirmware(*options, lines, error)) {
        std::fprintf(stderr, "hexsum: %s\n", static_cast<const char*>(error.utf8_str()));
        return 2;
    }
    for (const wxString& line : lines)
        std::printf("%s\n", static_cast<const char*>(line.utf8_str()));
    return 0;
}
