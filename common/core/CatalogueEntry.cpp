/*
 * Splits catalogue entries and security-level lists into fields at commas, blanks and tabs,
 * dropping empty fields, and gives an entry's list text.
 */
#include "CatalogueEntry.h"

namespace {

bool IsSeparator(wxUniChar c)
{
    return c == ',' || c == ' ' || c == '\t';
}

std::vector<wxString> SplitAtSeparators(const wxString& text, size_t maxFields)
{
    std::vector<wxString> fields;
    wxString current;
    for (wxUniChar c : text) {
        if (IsSeparator(c)) {
            if (!current.empty()) {
                fields.push_back(current);
                current.clear();
                // Splitting stops at maxFields, dropping the rest; "QX8A9999, QX8A9999, 0xAF000"
                // gives three fields.
                if (fields.size() == maxFields)
                    return fields;
            }
        } else {
            current += c;
        }
    }
    if (!current.empty() && fields.size() < maxFields)
        fields.push_back(current);
    return fields;
}

} // namespace

std::vector<wxString> SplitCatalogueEntry(const wxString& entry)
{
    return SplitAtSeparators(entry, 3);
}

wxString CatalogueListText(const wxString& entry)
{
    return entry.BeforeFirst(',');
}

std::vector<wxString> SplitSecurityLevels(const wxString& levels)
{
    // The largest size_t acts as no limit.
    return SplitAtSeparators(levels, static_cast<size_t>(-1));
}
