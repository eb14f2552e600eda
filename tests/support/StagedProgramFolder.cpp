/*
 * Copies each named delivered file into a fresh temporary folder, which the member initialiser has
 * already made current; the first failed copy throws.
 */
#include "StagedProgramFolder.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <stdexcept>

StagedProgramFolder::StagedProgramFolder(const wxString& deliveredFolder, std::initializer_list<const char*> files)
    : m_cwd(m_dir.Path())
{
    for (const char* file : files) {
        const wxString source = deliveredFolder + wxFileName::GetPathSeparator() + file;
        if (!wxCopyFile(source, m_dir.File(file)))
            throw std::runtime_error("cannot copy a delivered data file");
    }
}
