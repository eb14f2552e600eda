/*
 * Reads the catalogue once into an IniFile and derives the entry and list-name vectors from its
 * ChipList keys; SectionValue later reads chip keys from the held content.
 */
#include "ChipCatalogue.h"

#include "CatalogueEntry.h"

#include <wx/intl.h>
#include <wx/log.h>

void ChipCatalogue::Load(const wxString& path)
{
    // Resets everything first, so a second Load keeps nothing from the first.
    m_ini = IniFile();
    m_entries.clear();
    m_chipNames.clear();
    if (!m_ini.Load(path)) {
        wxLogError(_("can't open file '%s'"), path);
        wxLogError(_("Failed to read config options."));
    }
    // After a failed load the count is -1 and the loop adds no entries.
    m_count = m_ini.ReadInteger("ChipList/Count", -1);
    for (long n = 0; n < m_count; ++n) {
        const wxString entry = m_ini.ReadText(wxString::Format("ChipList/Chip%ld", n), wxString());
        m_entries.push_back(entry);
        m_chipNames.push_back(CatalogueListText(entry));
    }
}

wxString ChipCatalogue::SectionValue(const wxString& section, const wxString& key,
                                     const wxString& defaultValue) const
{
    return m_ini.ReadText(section + "/" + key, defaultValue);
}
