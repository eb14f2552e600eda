#pragma once

#include <wx/string.h>

// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test. Tests that read files by bare name also make it the current directory.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const wxString& Path() const { return m_path; }
    wxString File(const wxString& name) const;
    // Writes bytes to a file of this folder (folders in name are created) and returns its path.
    wxString Write(const wxString& name, const std::string& bytes) const;

private:
    wxString m_path;
};

// Makes a folder the current directory for a scope and restores the previous one afterwards.
class ScopedCurrentDirectory {
public:
    explicit ScopedCurrentDirectory(const wxString& directory);
    ~ScopedCurrentDirectory();
    ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
    ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

private:
    wxString m_previous;
};

std::string ReadFileBytes(const wxString& path);
