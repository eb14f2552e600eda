// What the 32-bit generator saves and restores as last options, and what its Generate collects.
#include "M0FormModel.h"

#include "HexImageLoader.h"
#include "IniFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>

namespace {

// The checksum as the package states it: digits only.
wxString PackageChecksumText(const wxString& path, ChipRecord& record, uint32_t size, bool isBoot)
{
    // A missing file gives 0, written "0000". Otherwise the loaded checksum is printed as four
    // uppercase hex digits, so 0x1A2B gives "1A2B".
    const uint16_t checksum = wxFileExists(path) ? LoadHexImage(record, path, size, isBoot) : 0;
    return wxString::Format("%04X", checksum);
}

} // namespace

FormModel::IniEntries M0FormModel::LastOptionEntries() const
{
    // Chip and security choices are saved as list indices, and security is saved as -1 when there
    // is no selection. Yes or No choices are saved through FlagText.
    return {
        {"ChipOption", wxString::Format("%d", chipName.selection)},
        {"PackageName", packageName.text},
        {"FileFullName", hexFile.text},
        {"BootFileFullName", bootHexFile.text},
        {"Company", company.text},
        {"CodeNumber", codeNumber.text},
        {"SecurityCodeOption", wxString::Format("%d", codeSecurity.selection)},
        {"ChipIsSame", FlagText(chipIsSame.checked)},
        {"CustomerRom", FlagText(romYes.selected)},
        {"CustomerBoot", FlagText(bootYes.selected)},
        {"UniqueCodeOption", FlagText(uniqueYes.selected)},
        {"PackageMark", FlagText(customerForm.selected)},
        {"FormText", packageMark.text},
        {"Remark", remark.text},
    };
}

void M0FormModel::RestoreLastOptionEntries(const IniFile& file)
{
    // The chip record is read first because the ROM size and the user boot mode used below come
    // from it.
    SelectChipIndex(file.ReadInteger("LastOption/ChipOption", 0));
    ReadChipRecord();
    RestoreChipIsSame(file);

    const wxString hexPath = file.ReadText("LastOption/FileFullName", wxString());
    SetPickerText(hexFile, hexPath, &FormModel::OnHexFileChanged);
    SelectWholeText(hexFile);
    // The path and the record's file name are taken from the saved text itself; for example,
    // /fw/app.hex gives the name app.hex.
    m_hexFilePath = hexPath;
    m_record.hexFile = wxFileName(hexPath).GetFullName();
    // A checksum is computed only for a file that still exists. Generate is disabled when the
    // loaded data is longer than the chip's ROM size.
    if (wxFileExists(hexPath)) {
        RefreshChecksums(Images::Main);
        if (m_record.dataLength > m_record.romSize)
            generate.enabled = false;
    }

    // In user boot mode the saved Customer ROM flag is ignored, because FinishStartup forces Yes.
    if (!m_record.userBootMode) {
        const bool customerRom = file.ReadBoolean("LastOption/CustomerRom", false);
        SelectYesOrNo(romYes, romNo, customerRom);
        hexFile.buttonEnabled = customerRom;
    }

    RestoreBootCode(file);

    SetCompanyText(file.ReadText("LastOption/Company", wxString()));
    SetCodeNumberText(file.ReadText("LastOption/CodeNumber", wxString()));
    RestorePackageMark(file);

    // An out-of-range saved index is not clamped. For example, 5 with four levels gives no
    // selection and an empty level.
    const long securityIndex = file.ReadInteger("LastOption/SecurityCodeOption", 0);
    const bool validIndex = securityIndex >= 0 && static_cast<size_t>(securityIndex) < codeSecurity.items.size();
    codeSecurity.selection = validIndex ? static_cast<int>(securityIndex) : -1;
    m_record.securityLevel = validIndex ? codeSecurity.items[securityIndex] : wxString();

    SelectYesOrNo(uniqueYes, uniqueNo, file.ReadBoolean("LastOption/UniqueCodeOption", false));
    remark.text = file.ReadText("LastOption/Remark", wxString());
}

void M0FormModel::CollectFormData()
{
    m_record.codeNumber = codeNumber.text;
    m_record.company = company.text;
    m_record.dateText = DateText();
    // The record is reread before the checksums, so they use the current chip's ROM and boot
    // sizes.
    ReadChipRecord();
    m_record.checksum = PackageChecksumText(m_hexFilePath, m_record, m_record.romSize, false);
    // The file names are set after the checksums, from the remembered paths.
    m_record.hexFile = wxFileName(m_hexFilePath).GetFullName();
    m_record.chipName = SelectedChipItem();
    m_record.packageName = packageName.text;
    m_record.bootChecksum = PackageChecksumText(m_bootHexFilePath, m_record, m_record.bootSize, true);
    m_record.bootHexFile = wxFileName(m_bootHexFilePath).GetFullName();
    m_record.customerRom = romYes.selected;
    m_record.bootCode = bootYes.selected;
    // Unique code is stored as the text "YES" or "NO", not as a flag.
    m_record.uniqueCode = uniqueYes.selected ? "YES" : "NO";
    CollectMarkLines();
    m_record.formType = customerForm.selected ? "Customer Form" : "Quarn Form";
    m_record.remark = remark.text;
}

wxString M0FormModel::OutputFolder() const
{
    // Output goes beside the boot file only when boot code is chosen without customer ROM;
    // otherwise it goes beside the firmware file.
    const bool bootFolder = bootYes.selected && !romYes.selected;
    return wxFileName(bootFolder ? m_bootHexFilePath : m_hexFilePath).GetPath();
}

wxString M0FormModel::OutputBaseName() const
{
    // The search is for the last dot, so "app.v2.hex" gives "app.v2" and a name with no dot is
    // kept whole.
    const int dot = m_record.hexFile.Find('.', true);
    return dot == wxNOT_FOUND ? m_record.hexFile : m_record.hexFile.Left(dot);
}

void M0FormModel::ListFirmwareFiles(const wxString& outputFolder)
{
    const wxString separator = wxFileName::GetPathSeparator();
    // With boot code the list gets two marked entries, boot first. Without it the list gets the
    // single firmware file in the output folder.
    if (m_record.bootCode) {
        m_record.fileList.push_back(m_bootHexFilePath + separator + "@BOOTHEX@");
        m_record.fileList.push_back(wxFileName(m_hexFilePath).GetPath() + separator + m_record.hexFile + separator +
                                    "@HEX@");
    } else {
        m_record.fileList.push_back(outputFolder + separator + m_record.hexFile);
    }
}
