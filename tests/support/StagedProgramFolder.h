#pragma once

#include "TempDir.h"

#include <initializer_list>

// A temporary program folder holding copies of delivered data files, made the current
// directory for the test, as a generator finds it when started from its own folder.
class StagedProgramFolder {
public:
    StagedProgramFolder(const wxString& deliveredFolder, std::initializer_list<const char*> files);

    const TempDir& Dir() const { return m_dir; }

private:
    TempDir m_dir;
    ScopedCurrentDirectory m_cwd;
};
