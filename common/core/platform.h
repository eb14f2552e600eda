#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

// The operating system services the programs use, behind one small interface so that tests can
// substitute a recording fake and the rest of the code stays portable.
class Platform {
public:
    virtual ~Platform() = default;

    // Full path of the running program file.
    virtual wxString ExecutablePath() const = 0;
    // The process's command line as one text: on Windows the whole command line; elsewhere the
    // program path and the arguments joined by single blanks.
    virtual wxString CommandLine() const = 0;
    virtual wxString CurrentDirectory() const = 0;
    virtual bool ChangeDirectory(const wxString& directory) = 0;
    // Starts a program in the given folder with an argument text, without a shell and without
    // waiting for it. Failures are not reported.
    virtual void StartProgram(const wxString& program, const wxString& argumentText,
                              const wxString& workingDirectory) = 0;
    // Opens a document in the word processor (on Windows) or the desktop's default application.
    virtual void OpenDocument(const wxString& path) = 0;
    // The local date and time now.
    virtual wxDateTime Now() const = 0;
};

// The real services, through wxWidgets' portable calls.
class WxPlatform : public Platform {
public:
    wxString ExecutablePath() const override;
    wxString CommandLine() const override;
    wxString CurrentDirectory() const override;
    bool ChangeDirectory(const wxString& directory) override;
    void StartProgram(const wxString& program, const wxString& argumentText,
                      const wxString& workingDirectory) override;
    void OpenDocument(const wxString& path) override;
    wxDateTime Now() const override;
};

// The real services with a given command line: for programs run from scripts, which act as a
// window started with these arguments would.
class CommandLinePlatform : public WxPlatform {
public:
    explicit CommandLinePlatform(const wxString& commandLine) : m_commandLine(commandLine) {}
    wxString CommandLine() const override { return m_commandLine; }

private:
    wxString m_commandLine;
};
