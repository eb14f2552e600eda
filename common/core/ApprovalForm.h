#pragma once

#include <wx/string.h>

struct ChipRecord;

// Fills the program's approval form template (an XML document in UTF-8) with the record's values
// and writes the result to documentPath; the template's own bytes, byte-order mark and line ends
// included, are copied unchanged and every inserted value is escaped for XML. When the package
// name differs from the chip name, a note naming both is first appended to record.remark, which
// keeps it. False when the template cannot be read or is not UTF-8, or the document cannot be
// written; no new file is left then.
bool WriteApprovalForm(ChipRecord& record, const wxString& templatePath, const wxString& documentPath);
