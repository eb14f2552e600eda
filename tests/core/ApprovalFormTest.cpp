/*
 * Checks WriteApprovalForm, which reads an XML template, swaps each placeholder word for a field
 * of a ChipRecord and writes the result as the approval document. Each test builds a record with
 * C51Record or M0Record, writes a template into a fresh TempDir through Fill and compares the
 * document's bytes. The cases cover the placeholder table of each kind and XML escaping of
 * inserted values only. They also cover a package note appended to the remark, byte-exact copying
 * of everything else, and failures that leave the earlier document and folder as they were.
 */
#include "ApprovalForm.h"
#include "ChipRecord.h"
#include "FolderEntries.h"
#include "TempDir.h"

#include <wx/filename.h>

#include "WxStringPrinting.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Names = std::vector<wxString>;
// A placeholder word and what the form should show in its place.
using Field = std::pair<const char*, const char*>;

// A C51 record with a distinct value in each field its form uses, so a swapped placeholder shows
// up. The hex file carries a folder to check that the form shows only the bare file name.
ChipRecord C51Record()
{
    ChipRecord record(GeneratorKind::C51);
    record.codeOptionText = "0123456789";
    record.highClockSource = "HXT";
    record.watchdog = "Enable";
    record.highFcpu = "Fhosc/4";
    record.resetPin = "External";
    record.lvd = "2.4V";
    record.noiseFilter = "N/A";
    record.markLines = {"M1", "M2", "M3", "M4", "M5"};
    record.uniqueCode = "Yes";
    record.formType = "Quarn Form";
    record.securityLevel = "Disable";
    record.checksum = "0x1A2B";
    record.hexFile = wxString("work") + wxFileName::GetPathSeparator() + "fw.hex";
    record.codeNumber = "C-001";
    record.chipName = "QX8A1000";
    record.dateText = "2015/3/9";
    record.company = "Acme";
    record.bootHexFile = "boot.hex";
    record.bootChecksum = "0x00FF";
    record.packageName = "QX8A1000";
    record.remark = "First run";
    return record;
}

// An M0 record with an empty mark line and an empty remark, so an empty field must replace its
// placeholder with nothing rather than leave the word in place.
ChipRecord M0Record()
{
    ChipRecord record(GeneratorKind::M0);
    record.version = "V2.00";
    record.markLines = {"M1", "M2", "M3", "", "M5"};
    record.bootHexFile = "boot.hex";
    record.bootChecksum = "00FF";
    record.uniqueCode = "NO";
    record.formType = "Customer Form";
    record.securityLevel = "CS2";
    record.checksum = "1A2B";
    record.hexFile = "fw.hex";
    record.codeNumber = "C-002";
    record.chipName = "QX32F030";
    record.dateText = "2015/12/31";
    record.company = "Acme";
    record.packageName = "QX32F030";
    record.remark = "";
    return record;
}

// One template paragraph per word, and the paragraphs the form should hold.
std::pair<std::string, std::string> TemplateAndForm(const std::vector<Field>& fields)
{
    // Each placeholder sits in its own "<w:t>" paragraph ending in CRLF, so a wrong replacement is
    // easy to spot in the compared text.
    std::string templateText;
    std::string form;
    for (const Field& field : fields) {
        templateText += std::string("<w:t>") + field.first + "</w:t>\r\n";
        form += std::string("<w:t>") + field.second + "</w:t>\r\n";
    }
    return {templateText, form};
}

// Fills a template written to a fresh folder; the document's bytes, or "<failed>".
std::string Fill(ChipRecord& record, const std::string& templateText)
{
    // A fresh folder per call keeps documents of earlier cases from being read back. "<failed>"
    // cannot equal any expected form, so a false return fails the comparison. The record is passed
    // by reference because writing may extend its remark.
    TempDir dir;
    const wxString document = dir.File("fw_approval.doc");
    if (!WriteApprovalForm(record, dir.Write("template.xml", templateText), document))
        return "<failed>";
    return ReadFileBytes(document);
}

} // namespace

// "VERSION" is not in the C51 table and stays as written. HEXFILENAME shows "fw.hex" without the
// "work" folder.
TEST(ApprovalForm, C51FillsEveryPlaceholderOfItsTable)
{
    ChipRecord record = C51Record();
    const auto [templateText, form] = TemplateAndForm({
        {"CODEOPTION", "0123456789"}, {"HIGHCLOCKSOURCE", "HXT"}, {"WATCHDOG", "Enable"},
        {"HIGHFCPU", "Fhosc/4"}, {"RESETPIN", "External"}, {"LVDCONTENT", "2.4V"},
        {"NOISEFILTER", "N/A"}, {"MARKCONTENT1", "M1"}, {"MARKCONTENT2", "M2"},
        {"MARKCONTENT3", "M3"}, {"MARKCONTENT4", "M4"}, {"MARKCONTENT5", "M5"},
        {"UNIQUECODE", "Yes"}, {"FORMTYPE", "Quarn Form"}, {"SECURITYLEVEL", "Disable"},
        {"HEXCHECKSUM", "0x1A2B"}, {"HEXFILENAME", "fw.hex"}, {"CODENUMBER", "C-001"},
        {"CHIPNAME", "QX8A1000"}, {"YYYYMMDD", "2015/3/9"}, {"COMNAME", "Acme"},
        {"BOOTFILENAME", "boot.hex"}, {"BOOTCHECKSUM", "0x00FF"}, {"PACKAGEBODYNAME", "QX8A1000"},
        {"REMARKTEXT", "First run"}, {"VERSION", "VERSION"},
    });
    EXPECT_EQ(Fill(record, templateText), form);
}

// The M0 table leaves CODEOPTION and WATCHDOG untouched. The boot file and boot checksum show
// "N/A" unless bootCode is set, and both settings run on the same record.
TEST(ApprovalForm, M0FillsEveryPlaceholderOfItsTableWithBootFieldsOnlyForBootCode)
{
    const std::vector<Field> common{
        {"VERSION", "V2.00"}, {"MARKCONTENT1", "M1"}, {"MARKCONTENT2", "M2"}, {"MARKCONTENT3", "M3"},
        {"MARKCONTENT4", ""}, {"MARKCONTENT5", "M5"}, {"UNIQUECODE", "NO"}, {"FORMTYPE", "Customer Form"},
        {"SECURITYLEVEL", "CS2"}, {"HEXCHECKSUM", "1A2B"}, {"HEXFILENAME", "fw.hex"},
        {"CODENUMBER", "C-002"}, {"CHIPNAME", "QX32F030"}, {"YYYYMMDD", "2015/12/31"},
        {"COMNAME", "Acme"}, {"PACKAGEBODYNAME", "QX32F030"}, {"REMARKTEXT", ""},
        {"CODEOPTION", "CODEOPTION"}, {"WATCHDOG", "WATCHDOG"},
    };
    for (const bool bootCode : {false, true}) {
        SCOPED_TRACE(bootCode ? "boot code" : "no boot code");
        ChipRecord record = M0Record();
        record.bootCode = bootCode;
        std::vector<Field> fields = common;
        fields.push_back({"BOOTFILENAME", bootCode ? "boot.hex" : "N/A"});
        fields.push_back({"BOOTCHECKSUM", bootCode ? "00FF" : "N/A"});
        const auto [templateText, form] = TemplateAndForm(fields);
        EXPECT_EQ(Fill(record, templateText), form);
    }
}

TEST(ApprovalForm, EscapesEveryValueForXmlAndCopiesTemplateTextUnchanged)
{
    for (ChipRecord record : {C51Record(), M0Record()}) {
        // Every XML special character appears once, so each escape is checked. The template's own
        // "&amp;", bare "&" and "&lt;" must pass through unchanged, because only inserted values
        // are escaped.
        record.company = "A&B <Co> \"Q\" 'S'";
        record.packageName = "P&Q";
        record.remark = "R&D";
        const std::string templateText = "<?xml version=\"1.0\"?><w:t a='1'>&amp; & &lt;</w:t>"
                                         "COMNAME|PACKAGEBODYNAME|REMARKTEXT";
        // The package name differs from the chip name, so a ";Package Model: ..., Hex File: <chip
        // name>" note follows the remark, carrying the escaped package name.
        const std::string expectedNote = std::string("Package Model: P&amp;Q, Hex File: ") +
                                         record.chipName.ToStdString();
        EXPECT_EQ(Fill(record, templateText), "<?xml version=\"1.0\"?><w:t a='1'>&amp; & &lt;</w:t>"
                                              "A&amp;B &lt;Co&gt; &quot;Q&quot; &apos;S&apos;|P&amp;Q|R&amp;D;" +
                                                  expectedNote);
    }
}

TEST(ApprovalForm, InsertedValuesAreNeverSearchedForPlaceholders)
{
    // Values that are themselves placeholder words must appear literally, so inserted text is not
    // searched again. The package name equals the chip name, so no note is added to the remark.
    for (ChipRecord record : {C51Record(), M0Record()}) {
        record.markLines[0] = "CODENUMBER";
        record.company = "CHIPNAME";
        record.remark = "REMARKTEXT COMNAME";
        record.packageName = record.chipName;
        EXPECT_EQ(Fill(record, "MARKCONTENT1|COMNAME|REMARKTEXT"), "CODENUMBER|CHIPNAME|REMARKTEXT COMNAME");
    }
}

TEST(ApprovalForm, NotesADifferentPackageInTheRemark)
{
    // Each row gives the package name, the remark before writing and the remark after. The
    // lower-case row shows the name comparison is case-sensitive, and ";" joins the note only to a
    // non-empty remark.
    const struct {
        const char* packageName;
        const char* remark;
        const char* extended;
    } cases[] = {
        {"QX8A1000", "", ""},
        {"QX8A1000", "keep", "keep"},
        {"SOP8", "", "Package Model: SOP8, Hex File: QX8A1000"},
        {"SOP8", "keep", "keep;Package Model: SOP8, Hex File: QX8A1000"},
        {"qx8a1000", "", "Package Model: qx8a1000, Hex File: QX8A1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packageName + std::string("/") + c.remark);
        ChipRecord record = C51Record();
        record.packageName = c.packageName;
        record.remark = c.remark;
        EXPECT_EQ(Fill(record, "REMARKTEXT"), c.extended);
        // The record's own remark is changed, not only the written text.
        EXPECT_EQ(record.remark, c.extended);
    }
}

TEST(ApprovalForm, KeepsByteOrderMarkLineEndsAndUtf8)
{
    ChipRecord record = C51Record();
    // The template mixes a byte order mark, CRLF, bare LF, bare CR and a three-byte UTF-8
    // character. All must come out byte for byte, and the inserted value is written as UTF-8.
    record.company = wxString::FromUTF8("Caf\xC3\xA9");
    EXPECT_EQ(Fill(record, "\xEF\xBB\xBF<a>\r\nCOMNAME\n\xE4\xB8\xAD\r</a>"),
              "\xEF\xBB\xBF<a>\r\nCaf\xC3\xA9\n\xE4\xB8\xAD\r</a>");
}

// 10000 paragraphs of three placeholders each, plus a 100000-character remark, check that no line
// or value length limit cuts the output.
TEST(ApprovalForm, LargeTemplateAndLongRemarkAreFilled)
{
    ChipRecord record = C51Record();
    record.remark = wxString(100000, 'r');
    std::string templateText;
    std::string form;
    for (int paragraph = 0; paragraph < 10000; ++paragraph) {
        templateText += "<w:p><w:t>CHIPNAME MARKCONTENT1 COMNAME</w:t></w:p>\r\n";
        form += "<w:p><w:t>QX8A1000 M1 Acme</w:t></w:p>\r\n";
    }
    templateText += "REMARKTEXT";
    form += std::string(100000, 'r');
    EXPECT_EQ(Fill(record, templateText), form);
}

// The template is named without a folder, so it is found through the current directory that
// ScopedCurrentDirectory sets. The 500-byte earlier document must be replaced wholly, not
// overwritten in part, and no leftover file may remain.
TEST(ApprovalForm, ReadsTemplateByBareNameAndReplacesEarlierDocument)
{
    TempDir dir;
    dir.Write("8Bit_QX8A1000 approval.xml", "<w:t>CHIPNAME</w:t>");
    const wxString document = dir.Write("fw_approval.doc", std::string(500, 'x'));
    ChipRecord record = C51Record();
    ScopedCurrentDirectory inDir(dir.Path());
    ASSERT_TRUE(WriteApprovalForm(record, "8Bit_QX8A1000 approval.xml", document));
    EXPECT_EQ(ReadFileBytes(document), "<w:t>QX8A1000</w:t>");
    EXPECT_EQ(FolderEntries(dir.Path()), (Names{"8Bit_QX8A1000 approval.xml", "fw_approval.doc"}));
}

TEST(ApprovalForm, UnreadableTemplateOrUnwritableDocumentGivesFalseAndNoNewFile)
{
    TempDir dir;
    const wxString goodTemplate = dir.Write("good.xml", "CHIPNAME");
    // The lone 0xE9 byte makes this file invalid UTF-8.
    const wxString latin1Template = dir.Write("latin1.xml", "Caf\xE9 CHIPNAME");
    const wxString document = dir.Write("fw_approval.doc", "earlier");
    const struct {
        const char* name;
        wxString templatePath;
        wxString documentPath;
    } cases[] = {
        {"missing template", dir.File("missing.xml"), document},
        {"template not UTF-8", latin1Template, document},
        {"template is a folder", dir.Path(), document},
        {"no such folder", goodTemplate, dir.File("missing") + wxFILE_SEP_PATH + "fw_approval.doc"},
    };
    // Each failure must return false, leave the earlier document's bytes as they were and add no
    // file to the folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChipRecord record = C51Record();
        EXPECT_FALSE(WriteApprovalForm(record, c.templatePath, c.documentPath));
        EXPECT_EQ(ReadFileBytes(document), "earlier");
        EXPECT_EQ(FolderEntries(dir.Path()), (Names{"fw_approval.doc", "good.xml", "latin1.xml"}));
    }
}
