// What the 8-bit generator saves and restores as last options, and what its Generate collects.
#include "C51FormModel.h"

#include "ChecksumText.h"
#include "ChipNames.h"
#include "CodeOptionBytes.h"
#include "HexImageLoader.h"
#include "IniFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>

// The keys ChipOption, FileName, Company, CodeNumber, UniqueCodeOption and Remark match the
// LastOption/ names read back in RestoreLastOptionEntries; the rest are left to RestoreChipIsSame,
// RestorePackageMark and RestoreBootCode. PackageMark saves whether Customer Form is chosen, while
// FormText saves the mark's text.
FormModel::IniEntries C51FormModel::LastOptionEntries() const
{
    return {
        {"ChipOption", wxString::Format("%d", chipName.selection)},
        {"FileName", hexFile.text},
        {"BootFileFullName", bootHexFile.text},
        {"Company", company.text},
        {"CodeNumber", codeNumber.text},
        {"PackageName", packageName.text},
        {"ChipIsSame", FlagText(chipIsSame.checked)},
        {"CustomerBoot", FlagText(bootYes.selected)},
        {"UniqueCodeOption", FlagText(uniqueYes.selected)},
        {"PackageMark", FlagText(customerForm.selected)},
        {"FormText", packageMark.text},
        {"Remark", remark.text},
    };
}

void C51FormModel::RestoreLastOptionEntries(const IniFile& file)
{
    // The saved chip index defaults to 0. The chip is restored first because ShowBootGroupFor
    // reads chipName.text.
    SelectChipIndex(file.ReadInteger("LastOption/ChipOption", 0));
    RestoreChipIsSame(file);
    ShowBootGroupFor(chipName.text);

    SetPickerText(hexFile, file.ReadText("LastOption/FileName", wxString()), &FormModel::OnHexFileChanged);
    SelectWholeText(hexFile);
    // The checksum is recomputed only when the saved path still names an existing file; otherwise
    // the checksum box keeps its text.
    if (wxFileExists(hexFile.text)) {
        m_record.checksum = checksum.text =
            PaddedChecksumText(LoadHexImage(m_record, hexFile.text, m_record.romSize, false));
        // A firmware image whose data runs past the chip's ROM size is reported in Status and
        // turns Generate off.
        if (m_record.dataLength > m_record.romSize) {
            AppendStatus("File Size is Error!");
            generate.enabled = false;
        }
    }

    SetCompanyText(file.ReadText("LastOption/Company", wxString()));
    SetCodeNumberText(file.ReadText("LastOption/CodeNumber", wxString()));
    SelectYesOrNo(uniqueYes, uniqueNo, file.ReadBoolean("LastOption/UniqueCodeOption", false));
    RestorePackageMark(file);

    RestoreBootCode(file);
    remark.text = file.ReadText("LastOption/Remark", wxString());
}

// The record is filled field by field from the window. A missing hex file gives a checksum of 0,
// which PaddedChecksumText still formats.
void C51FormModel::CollectFormData()
{
    m_record.codeNumber = codeNumber.text;
    m_record.company = company.text;
    m_record.dateText = DateText();
    ReadChipRecord();
    const uint16_t checksumValue =
        wxFileExists(hexFile.text) ? LoadHexImage(m_record, hexFile.text, m_record.romSize, false) : 0;
    m_record.checksum = checksum.text = PaddedChecksumText(checksumValue);
    m_record.hexFile = hexFile.text;
    m_record.chipName = SelectedChipItem();
    m_record.packageName = packageName.text;
    // The security-page, boot, mark and code option steps all run before FormatCodeOptionBytes,
    // which reads the record as it stands at that point.
    ApplySecurityPageSettings();
    ReadBootSettings();
    CollectMarkLines();
    m_record.formType = customerForm.selected ? "Customer Form" : "Quarn Form";
    m_record.remark = remark.text;
    ReadCodeOptions(m_currentChipName);
    m_record.uniqueCode = uniqueYes.selected ? "Yes" : "No";
    m_record.codeOptionText = FormatCodeOptionBytes(m_record);
}

wxString C51FormModel::OutputFolder() const
{
    // For C:\fw\app.hex the output folder is C:\fw.
    return wxFileName(hexFile.text).GetPath();
}

wxString C51FormModel::OutputBaseName() const
{
    // For C:\fw\app.hex the base name is app, with no extension.
    return wxFileName(hexFile.text).GetName();
}

void C51FormModel::ListFirmwareFiles(const wxString& outputFolder)
{
    // Only the main firmware is listed here; ChooseTemplate adds the boot entry.
    m_record.fileList.push_back(outputFolder + wxFileName::GetPathSeparator() + wxFileName(hexFile.text).GetFullName());
}

wxString C51FormModel::ChooseTemplate()
{
    // A security-page chip with Customer Boot YES gets the boot template and an @BOOTHEX@ entry
    // under the boot file's folder; every other case gets the plain template.
    if (IsSecurityPageChip(chipName.text) && bootYes.selected) {
        m_record.fileList.push_back(m_bootHexFilePath + wxFileName::GetPathSeparator() + "@BOOTHEX@");
        return "8Bit_QX8A1000 approval_add Boot.xml";
    }
    return "8Bit_QX8A1000 approval.xml";
}
