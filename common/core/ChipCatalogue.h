#pragma once

#include "IniFile.h"

#include <wx/string.h>

#include <vector>

// The chip catalogue "ChipInfo.ini" as the generators read it: the "ChipList" entries and each
// chip's keys in its section. Read from disk once; every per-chip read uses the held content.
class ChipCatalogue {
public:
    // Reads the file. A missing or unreadable file leaves an empty catalogue and reports through
    // the toolkit's error log, which a windowed program shows once it is idle.
    void Load(const wxString& path);

    // "ChipList/Count", -1 when missing.
    long Count() const { return m_count; }
    // Every "ChipList/Chip%d" value in catalogue order (empty for a missing key).
    const std::vector<wxString>& Entries() const { return m_entries; }
    // The Chip Name list's items: each entry's text before its first comma.
    const std::vector<wxString>& ChipNames() const { return m_chipNames; }

    wxString SectionValue(const wxString& section, const wxString& key, const wxString& defaultValue) const;

private:
    IniFile m_ini;
    long m_count = -1;
    std::vector<wxString> m_entries;
    std::vector<wxString> m_chipNames;
};
