/*
 * Implements the platform services with wxWidgets, calling the Windows API directly on Windows for
 * the command line and for starting programs and documents. Elsewhere the command line is rebuilt
 * from the toolkit's argument list, and programs start asynchronously through wxExecute with an
 * argument array.
 */
#include "platform.h"

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#ifdef __WINDOWS__
#include <windows.h>
#include <shellapi.h>
#endif

#include <vector>

wxString WxPlatform::ExecutablePath() const
{
    return wxStandardPaths::Get().GetExecutablePath();
}

wxString WxPlatform::CommandLine() const
{
#ifdef __WINDOWS__
    const wchar_t* line = ::GetCommandLineW();
    return line ? wxString(line) : wxString();
#else
    // Without an application object there is no argument list, so the text is empty.
    if (!wxTheApp)
        return wxString();
    wxString line;
    const wxArrayString& args = wxTheApp->argv.GetArguments();
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0)
            line += ' ';
        line += args[i];
    }
    return line;
#endif
}

wxString WxPlatform::CurrentDirectory() const
{
    return wxGetCwd();
}

bool WxPlatform::ChangeDirectory(const wxString& directory)
{
    return wxSetWorkingDirectory(directory);
}

void WxPlatform::StartProgram(const wxString& program, const wxString& argumentText,
                              const wxString& workingDirectory)
{
#ifdef __WINDOWS__
    // The shell's "open" hands the argument text over unchanged.
    ::ShellExecuteW(nullptr, L"open", program.wc_str(), argumentText.wc_str(), workingDirectory.wc_str(),
                    SW_SHOWNORMAL);
#else
    wxExecuteEnv env;
    env.cwd = workingDirectory;
    // Split at every single blank: joining the arguments with single blanks, as the started
    // program does, gives back exactly the argument text.
    std::vector<wxString> parts{program};
    // The escape character 0 turns off backslash escaping, and repeated blanks give empty
    // arguments: "a  b" becomes "a", "" and "b".
    for (const wxString& part : wxSplit(argumentText, ' ', '\0'))
        parts.push_back(part);
    std::vector<const wchar_t*> argv;
    for (const wxString& part : parts)
        argv.push_back(part.wc_str());
    argv.push_back(nullptr);
    // wxEXEC_ASYNC returns at once, and the result is not looked at, as the interface reports no
    // failures.
    wxExecute(argv.data(), wxEXEC_ASYNC, nullptr, &env);
#endif
}

void WxPlatform::OpenDocument(const wxString& path)
{
#ifdef __WINDOWS__
    // The path is quoted so that blanks in it keep it a single argument.
    const wxString parameters = "\"" + path + "\"";
    ::ShellExecuteW(nullptr, L"open", L"WINWORD.EXE", parameters.wc_str(), nullptr, SW_SHOWNORMAL);
#else
    // The desktop's opener, started directly with the path as one argument.
#ifdef __WXOSX__
    const wchar_t* opener = L"open";
#else
    const wchar_t* opener = L"xdg-open";
#endif
    // An argument array rather than a shell command, so the path needs no quoting.
    const wchar_t* argv[] = {opener, path.wc_str(), nullptr};
    wxExecute(argv, wxEXEC_ASYNC);
#endif
}

wxDateTime WxPlatform::Now() const
{
    return wxDateTime::Now();
}
