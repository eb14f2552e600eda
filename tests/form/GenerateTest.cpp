/*
 * Runs the Generate button end to end for both form models. The fixture makes a program folder
 * with a catalogue and both document templates the current directory, and writes a firmware file
 * in a separate work folder. Fill enters company, code number and firmware, then OnGenerateClick
 * writes the filled document and the zip archive and reports each on the status. The tests check
 * where those files land, what the archive holds, what the document says, and what stays behind
 * when the form is invalid or a template is missing.
 */
#include "C51FormModel.h"
#include "FakePlatform.h"
#include "HexText.h"
#include "M0FormModel.h"
#include "TempDir.h"
#include "WxStringPrinting.h"
#include "ZipEntries.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace {

using Lines = std::vector<wxString>;

wxString Join(const wxString& folder, const wxString& name)
{
    return folder + wxFileName::GetPathSeparator() + name;
}

Lines EntryNames(const wxString& archive)
{
    Lines names;
    for (const auto& entry : ReadZipEntries(archive))
        names.push_back(entry.first);
    return names;
}

// Every placeholder word on one line, so the written document shows each filled value in order.
const char* const templateText = "<doc>CHIPNAME|COMNAME|HEXFILENAME|HEXCHECKSUM|YYYYMMDD|REMARKTEXT</doc>";

// A program folder (settings, catalogue, templates) as the current directory, and a firmware
// folder elsewhere.
class Generate : public testing::Test {
protected:
    Generate() : m_cwd(m_program.Path())
    {
        m_program.Write("ChipInfo.ini",
                        "[ChipList]\r\nCount=2\r\nChip0=QX8A2201, QX8A2201, 0x100\r\nChip1=QX32A101, QX32A101, 0x100\r\n"
                        "[QX32A101]\r\nBootSize=0x200\r\n");
        m_program.Write("8Bit_QX8A1000 approval.xml", templateText);
        m_program.Write("QUARN 32bit MCU CHIP ORDER FORM Template.xml", templateText);
        // The extra dot in the name shows that derived names replace only the last extension,
        // giving fw.rev_approval.doc.
        m_firmware = m_work.Write("fw.rev.hex", DataLine(0, {1, 2, 3, 4}) + kEndOfFileLine);
    }

    template <class Model>
    void Fill(Model& model, const wxString& firmware)
    {
        model.company.text = "Acme";
        model.codeNumber.text = "AB12";
        // The firmware is chosen last so its validation already sees company and code number.
        model.ChooseHexFile(firmware);
    }

    TempDir m_program;
    TempDir m_work;
    ScopedCurrentDirectory m_cwd;
    FakePlatform m_platform;
    wxString m_firmware;
};

} // namespace

TEST_F(Generate, C51WritesDocumentAndArchiveBesideTheFirmware)
{
    C51FormModel model(m_platform);
    model.Startup();
    Fill(model, m_firmware);
    model.remark.text = "first order";
    model.OnGenerateClick();

    const wxString document = Join(m_work.Path(), "fw.rev_approval.doc");
    const wxString archive = Join(m_work.Path(), "fw.rev_approval.zip");
    EXPECT_EQ(model.Status().Lines(),
              (Lines{"Generate " + document + " successfully.", "Generate " + archive + " successfully"}));
    EXPECT_TRUE(model.ArchiveWritten());
    // The archive holds firmware, package file and document. The package file is written beside
    // the firmware for packing and is gone afterwards.
    EXPECT_EQ(EntryNames(archive), (Lines{"fw.rev.hex", "fw.rev.qx51", "fw.rev_approval.doc"}));
    EXPECT_FALSE(wxFileExists(Join(m_work.Path(), "fw.rev.qx51")));
    EXPECT_EQ(ReadFileBytes(document), "<doc>QX8A2201|Acme|fw.rev.hex|0xFB0E|2015/3/9|first order</doc>");
    // The written document is handed to the platform to open, and the button stays on after
    // success.
    EXPECT_EQ(m_platform.openedDocuments, Lines{document});
    EXPECT_TRUE(model.generate.enabled);
}

TEST_F(Generate, InvalidFormDisablesTheButtonAndWritesNothing)
{
    C51FormModel model(m_platform);
    model.Startup();
    Fill(model, m_firmware);
    model.codeNumber.text.clear();
    // Forced on first, so the test shows that failed validation turns it off.
    model.generate.enabled = true;
    model.OnGenerateClick();
    EXPECT_FALSE(model.generate.enabled);
    EXPECT_EQ(model.Status().Lines(), Lines{"Code Number cannot be empty!"});
    wxArrayString files;
    // Only the firmware remains in the work folder.
    EXPECT_EQ(wxDir::GetAllFiles(m_work.Path(), &files), 1u);
}

TEST_F(Generate, MissingTemplateKeepsThePackageFileAndReportsIt)
{
    wxRemoveFile("8Bit_QX8A1000 approval.xml");
    C51FormModel model(m_platform);
    model.Startup();
    Fill(model, m_firmware);
    model.OnGenerateClick();
    EXPECT_EQ(model.Status().Lines(), Lines{"Fail to create approval form file!"});
    // When the document cannot be written, the package file is left in place and no archive is
    // made.
    EXPECT_TRUE(wxFileExists(Join(m_work.Path(), "fw.rev.qx51")));
    EXPECT_FALSE(wxFileExists(Join(m_work.Path(), "fw.rev_approval.zip")));
    EXPECT_FALSE(model.ArchiveWritten());
    EXPECT_TRUE(m_platform.openedDocuments.empty());
}

TEST_F(Generate, M0BootCodeWithoutRomCodeWritesIntoTheBootFolder)
{
    TempDir bootFolder;
    std::vector<uint8_t> boot(0x200, 0);
    boot[0x1FC] = 0x88, boot[0x1FD] = 0x16, boot[0x1FE] = 0x71, boot[0x1FF] = 0x54;
    const wxString bootFile = bootFolder.Write("boot.hex", HexTextOfImage(boot));

    // The command line picks the chip whose section sets BootSize 0x200, matching the 0x200-byte
    // boot image, with product 4.
    m_platform.commandLine = "fb /Chip:QX32A101 /Product:4";
    M0FormModel model(m_platform);
    model.Startup();
    Fill(model, m_firmware);
    model.romYes.selected = false;
    model.romNo.selected = true;
    model.bootYes.selected = true;
    model.bootNo.selected = false;
    model.OnCustomerBootYes();
    model.ChooseBootHexFile(bootFile);
    model.OnGenerateClick();

    // With ROM code set to No and boot code set to Yes, the archive goes to the boot file's folder
    // instead of the firmware's folder.
    const wxString archive = Join(bootFolder.Path(), "fw.rev_approval.zip");
    ASSERT_TRUE(model.ArchiveWritten()) << model.Status().Text();
    EXPECT_EQ(EntryNames(archive), (Lines{"BootHex/boot.hex", "Hex/fw.rev.hex", "fw.rev.qx32", "fw.rev_approval.doc"}));
    EXPECT_EQ(model.Record().checksum, "0586"); // 0x0201 + 0x0403 + 126 words of 0xFFFF
    EXPECT_FALSE(wxFileExists(Join(m_work.Path(), "fw.rev_approval.zip")));
}
