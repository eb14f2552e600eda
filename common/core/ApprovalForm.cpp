/*
 * Builds the approval document: reads the template whole, rejects it unless it is valid UTF-8,
 * extends the remark with a package note, builds word/value rows for the record's generator kind
 * and passes the filled bytes to an atomic write. Values are converted to UTF-8 and XML-escaped
 * before substitution, while the template's bytes pass through untouched. Both row lists put the
 * five mark rows in the middle of the list, each named from its line number.
 */
#include "ApprovalForm.h"

#include "AtomicFile.h"
#include "ChipRecord.h"
#include "PlaceholderFiller.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <string>
#include <vector>

namespace {

bool ReadWholeFile(const wxString& path, std::string& bytes)
{
    // Silences the toolkit's messages for this read; a failure reaches the caller only through the
    // return value.
    wxLogNull noLog;
    wxFFile file;
    if (!file.Open(path, "rb"))
        return false;
    // Read to the end rather than trusting the length, which a folder, for one, reports wrongly.
    char buffer[65536];
    // Read returns zero both at the end and on an error, so Error() tells the two apart
    // afterwards.
    while (const size_t count = file.Read(buffer, sizeof buffer))
        bytes.append(buffer, count);
    return !file.Error();
}

bool IsUtf8(const std::string& bytes)
{
    // A null destination makes ToWChar only measure the text, returning wxCONV_FAILED on any
    // invalid sequence; an empty template is accepted without that check.
    return bytes.empty() || wxConvUTF8.ToWChar(nullptr, 0, bytes.data(), bytes.size()) != wxCONV_FAILED;
}

std::string EscapeXml(const wxString& value)
{
    // Escaping works on UTF-8 bytes; every byte of a multibyte character is 0x80 or above and
    // never matches the five ASCII cases, so it is copied as is. For example "A&B" becomes
    // "A&amp;B".
    const wxScopedCharBuffer utf8 = value.utf8_str();
    std::string escaped;
    escaped.reserve(utf8.length());
    for (size_t i = 0; i < utf8.length(); ++i) {
        const char c = utf8.data()[i];
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

Placeholder Row(const std::string& word, const wxString& value)
{
    return Placeholder{word, EscapeXml(value)};
}

void AddMarkRows(std::vector<Placeholder>& rows, const ChipRecord& record)
{
    // Words count from 1: markLines[0] fills MARKCONTENT1 and markLines[4] fills MARKCONTENT5.
    for (size_t line = 0; line < record.markLines.size(); ++line)
        rows.push_back(Row("MARKCONTENT" + std::to_string(line + 1), record.markLines[line]));
}

// Rows in each program's order: where two words could match at one place, the earlier row wins.
std::vector<Placeholder> C51Rows(const ChipRecord& record)
{
    std::vector<Placeholder> rows{
        Row("CODEOPTION", record.codeOptionText),
        Row("HIGHCLOCKSOURCE", record.highClockSource),
        Row("WATCHDOG", record.watchdog),
        Row("HIGHFCPU", record.highFcpu),
        Row("RESETPIN", record.resetPin),
        Row("LVDCONTENT", record.lvd),
        Row("NOISEFILTER", record.noiseFilter),
    };
    AddMarkRows(rows, record);
    rows.insert(rows.end(), {
        Row("UNIQUECODE", record.uniqueCode),
        Row("FORMTYPE", record.formType),
        Row("SECURITYLEVEL", record.securityLevel),
        Row("HEXCHECKSUM", record.checksum),
        // The 8-bit generator stores the firmware's full path.
        Row("HEXFILENAME", wxFileName(record.hexFile).GetFullName()),
        Row("CODENUMBER", record.codeNumber),
        Row("CHIPNAME", record.chipName),
        Row("YYYYMMDD", record.dateText),
        Row("COMNAME", record.company),
        Row("BOOTFILENAME", record.bootHexFile),
        Row("BOOTCHECKSUM", record.bootChecksum),
        Row("PACKAGEBODYNAME", record.packageName),
        Row("REMARKTEXT", record.remark),
    });
    return rows;
}

std::vector<Placeholder> M0Rows(const ChipRecord& record)
{
    const wxString notApplicable = "N/A";
    // The 32-bit form shows "N/A" for both boot rows when the order has no boot code.
    std::vector<Placeholder> rows{Row("VERSION", record.version)};
    AddMarkRows(rows, record);
    rows.insert(rows.end(), {
        Row("BOOTFILENAME", record.bootCode ? record.bootHexFile : notApplicable),
        Row("BOOTCHECKSUM", record.bootCode ? record.bootChecksum : notApplicable),
        Row("UNIQUECODE", record.uniqueCode),
        Row("FORMTYPE", record.formType),
        Row("SECURITYLEVEL", record.securityLevel),
        Row("HEXCHECKSUM", record.checksum),
        Row("HEXFILENAME", record.hexFile),
        Row("CODENUMBER", record.codeNumber),
        Row("CHIPNAME", record.chipName),
        Row("YYYYMMDD", record.dateText),
        Row("COMNAME", record.company),
        Row("PACKAGEBODYNAME", record.packageName),
        Row("REMARKTEXT", record.remark),
    });
    return rows;
}

// A package other than the chip itself is named in the remark, so the maker sees both.
void AppendPackageNote(ChipRecord& record)
{
    // For example, package "QX8A9998", chip "QX8A9999" and remark "R" give "R;Package Model:
    // QX8A9998, Hex File: QX8A9999"; an empty remark gets no leading semicolon.
    if (record.packageName == record.chipName)
        return;
    if (!record.remark.empty())
        record.remark += ";";
    record.remark += wxString::Format("Package Model: %s, Hex File: %s", record.packageName, record.chipName);
}

} // namespace

bool WriteApprovalForm(ChipRecord& record, const wxString& templatePath, const wxString& documentPath)
{
    std::string templateBytes;
    if (!ReadWholeFile(templatePath, templateBytes) || !IsUtf8(templateBytes))
        return false;
    // The note is added before the rows are built so REMARKTEXT carries it, and the record keeps
    // the change even if the write later fails.
    AppendPackageNote(record);
    // Every kind other than C51 takes the 32-bit rows.
    const std::vector<Placeholder> rows = record.kind == GeneratorKind::C51 ? C51Rows(record) : M0Rows(record);
    return WriteFileAtomically(documentPath, FillPlaceholders(templateBytes, rows));
}
