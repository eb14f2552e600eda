#pragma once

#include "platform.h"

#include <vector>

// Platform services for tests: a given command line and executable path, and a record of the
// programs started and documents opened instead of starting anything.
class FakePlatform : public Platform {
public:
    struct StartedProgram {
        wxString program;
        wxString argumentText;
        wxString workingDirectory;
    };

    wxString commandLine;
    wxString executablePath = "/opt/suite/program";
    wxString currentDirectory = "/work";
    std::vector<StartedProgram> startedPrograms;
    std::vector<wxString> openedDocuments;
    wxDateTime now = wxDateTime(9, wxDateTime::Mar, 2015, 10, 30);

    wxString ExecutablePath() const override { return executablePath; }
    wxString CommandLine() const override { return commandLine; }
    wxString CurrentDirectory() const override { return currentDirectory; }
    bool ChangeDirectory(const wxString& directory) override
    {
        currentDirectory = directory;
        return true;
    }
    void StartProgram(const wxString& program, const wxString& argumentText,
                      const wxString& workingDirectory) override
    {
        startedPrograms.push_back({program, argumentText, workingDirectory});
    }
    void OpenDocument(const wxString& path) override { openedDocuments.push_back(path); }
    wxDateTime Now() const override { return now; }
};
