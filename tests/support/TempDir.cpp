/*
 * TempDir makes a uniquely named folder and removes it recursively when destroyed.
 * ScopedCurrentDirectory saves the working directory and restores it at scope end. ReadFileBytes
 * reads a whole file at once.
 */
#include "TempDir.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <stdexcept>

TempDir::TempDir()
{
    // CreateTempFileName creates a file with a unique name. The file is removed so that name can
    // become the folder.
    const wxString base = wxFileName::CreateTempFileName("qxtest");
    wxRemoveFile(base);
    if (!wxMkdir(base))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = base;
}

TempDir::~TempDir()
{
    wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

wxString TempDir::File(const wxString& name) const
{
    return m_path + wxFileName::GetPathSeparator() + name;
}

wxString TempDir::Write(const wxString& name, const std::string& bytes) const
{
    const wxString path = File(name);
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    if (!file.IsOpened() || !file.Write(bytes.data(), bytes.size()) || !file.Close())
        throw std::runtime_error("cannot write a test file");
    return path;
}

ScopedCurrentDirectory::ScopedCurrentDirectory(const wxString& directory) : m_previous(wxGetCwd())
{
    wxSetWorkingDirectory(directory);
}

ScopedCurrentDirectory::~ScopedCurrentDirectory()
{
    wxSetWorkingDirectory(m_previous);
}

std::string ReadFileBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (!file.IsOpened())
        return bytes;
    // A file that cannot be opened reads as empty, just like an empty file.
    bytes.resize(static_cast<size_t>(file.Length()));
    if (!bytes.empty())
        file.Read(&bytes[0], bytes.size());
    return bytes;
}
