/*
 * Runs a generator from the command line. It starts the toolkit without a GUI, sends log output to
 * stderr, and checks the arguments and the order file. It then builds a form model on a platform
 * whose command line holds the chip and product options, runs Startup and Generate, and prints the
 * Status lines.
 */
#include "BatchGeneration.h"

#include "HexDiagnostics.h"

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

const char* const usage = "usage: %s --generate ORDER [/Chip:NAME] [/Product:TEXT]\n";

bool IsReadableFile(const wxString& path)
{
    if (!wxFileExists(path))
        return false;
    wxFFile file;
    wxLogNull quiet;
    // wxLogNull keeps a failed open from writing a log message to stderr.
    return file.Open(path, "rb");
}

} // namespace

bool IsBatchGeneration(int argc, char** argv)
{
    return argc >= 2 && std::strcmp(argv[1], "--generate") == 0;
}

int RunBatchGeneration(int argc, char** argv, const FormModelFactory& makeModel)
{
    // No window is shown, so the toolkit starts without its GUI and needs no display.
    wxApp::SetInitializerFunction(nullptr);
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk()) {
        std::fprintf(stderr, "%s: cannot initialise\n", argv[0]);
        return 2;
    }
    wxLog::SetActiveTarget(new wxLogStderr);
    SetHexDiagnosticStream(std::cerr);

    if (argc < 3) {
        std::fprintf(stderr, usage, argv[0]);
        return 2;
    }
    const wxString order = wxString::FromUTF8(argv[2]);
    // The chip and product as the launcher writes them, after the program path.
    wxString commandLine = wxString::FromUTF8(argv[0]);
    // Only /Chip: and /Product: arguments pass until a /Product: has been added; after that, every
    // later argument is appended as well, joined by a blank.
    for (int i = 3; i < argc; ++i) {
        const wxString argument = wxString::FromUTF8(argv[i]);
        if (!argument.StartsWith("/Chip:") && !argument.StartsWith("/Product:") && !commandLine.Contains("/Product:")) {
            std::fprintf(stderr, usage, argv[0]);
            return 2;
        }
        commandLine += " " + argument;
    }
    if (!IsReadableFile(order)) {
        std::fprintf(stderr, "%s: cannot read the order %s\n", argv[0], argv[2]);
        return 2;
    }

    CommandLinePlatform platform(commandLine);
    // UseOrderFile and SetOpensDocument come before Startup, which reads the settings and last
    // options and applies the command line.
    std::unique_ptr<FormModel> model = makeModel(platform);
    model->UseOrderFile(order);
    model->SetOpensDocument(false);
    model->Startup();
    model->OnGenerateClick();
    for (const wxString& line : model->Status().Lines())
        std::printf("%s\n", static_cast<const char*>(line.utf8_str()));
    return model->ArchiveWritten() ? 0 : 1;
}
