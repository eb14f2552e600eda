/*
 * Ties the 32-bit generator window's controls to its chip record. Reading a chip record refills
 * the Code Security choice, but only when the chip name has changed, and then rereads the boot
 * settings. Picking a firmware or boot hex file records the path and recomputes only that file's
 * checksum. The ROM radio buttons either clear the firmware picker or point it at the blank image
 * beside the executable. The validation hooks check that the remembered firmware file exists, and
 * that the boot data fits the boot size and is recognised as boot code.
 */
#include "M0FormModel.h"

#include "BootCode.h"
#include "CatalogueEntry.h"
#include "ChecksumText.h"
#include "HexImageLoader.h"

#include <wx/filefn.h>
#include <wx/filename.h>

M0FormModel::M0FormModel(Platform& platform) : FormModel(GeneratorKind::M0, platform)
{
    windowTitle = BuiltInTitle();
    chipName.items = {"QX32A401", "QX32A402", "QX32A403"};
    // Index 2 is the third item, so the selection agrees with the text set on the next line.
    chipName.selection = 2;
    chipName.text = "QX32A403";
    romYes.selected = true;
    codeSecurity.items = {"CS0", "CS1", "CS2", "CS3"};
    codeSecurity.selection = 0;
}

void M0FormModel::ReadChipRecordValues()
{
    ApplyCodeSecurityLevels();
    ReadBootSettings();
}

void M0FormModel::ApplyCodeSecurityLevels()
{
    // Returning early when the levels were already read for this chip name keeps the user's choice
    // when the same chip's record is reread.
    if (chipName.text == m_securityLevelsChipText)
        return;
    m_securityLevelsChipText = chipName.text;
    const int previous = codeSecurity.selection;
    codeSecurity.items = SplitSecurityLevels(ReadSectionText("SecurityLevel", "CS0"));
    // The previous index is kept only if it still fits the new list. For example, a previous index
    // of 3 with a new list of three levels falls back to 0, and an empty list gives -1.
    const bool keep = previous >= 0 && static_cast<size_t>(previous) < codeSecurity.items.size();
    codeSecurity.selection = keep ? previous : (codeSecurity.items.empty() ? -1 : 0);
    m_record.codeSecurityAddress = ReadSectionText("CodeSecurity_Address", "0x0000");
    // With no selection the record's level is an empty string rather than a stale level.
    m_record.securityLevel = codeSecurity.selection >= 0 ? codeSecurity.items[codeSecurity.selection] : wxString();
}

void M0FormModel::ReadBootSettings()
{
    FormModel::ReadBootSettings();
    // Only the exact text "1" turns user boot mode on; the "0" default and any other text leave it
    // off.
    m_record.userBootMode = ReadSectionText("UserBootMode", "0") == "1";
    // A chip with boot size 0 cannot take boot code. If Yes was selected, it is switched to No,
    // and the boot picker, its button and its checksum are cleared so that no boot file stays
    // chosen.
    if (m_record.bootSize != 0) {
        bootYes.enabled = true;
        return;
    }
    bootYes.enabled = false;
    if (bootYes.selected) {
        bootYes.selected = false;
        bootNo.selected = true;
        bootHexFile.buttonEnabled = false;
        ClearPicker(bootHexFile);
        bootChecksum.text.clear();
    }
}

void M0FormModel::ApplyCommandLineChip(const wxString& chip)
{
    // The chip given on the command line fixes the chip choice: the choice is disabled, the
    // package name follows the chip, and the record is reread for it.
    chipName.enabled = false;
    SyncPackageName(chip);
    ReadChipRecord();
}

void M0FormModel::FinishStartup()
{
    // In user boot mode Customer ROM is forced to Yes and No is disabled. A picker still naming
    // blank_rom.hex is emptied, together with its checksum and remembered path.
    if (m_record.userBootMode) {
        romYes.selected = true;
        romNo.selected = false;
        romNo.enabled = false;
        hexFile.buttonEnabled = true;
        if (hexFile.text.Contains("blank_rom.hex")) {
            ClearPicker(hexFile);
            checksum.text.clear();
            m_hexFilePath.clear();
        }
    }
    // The command-line chip may differ from the restored one: the checksums follow its sizes.
    RefreshChecksums(Images::Both);
}

void M0FormModel::OnHexFileChanged()
{
    ClearStatus();
    // Each picker change clears the status, remembers the new file, refreshes only its own
    // checksum and then re-evaluates the Generate button.
    RememberPickedFile(hexFile, m_hexFilePath, m_record.hexFile);
    RefreshChecksums(Images::Main);
    UpdateGenerateButton();
}

void M0FormModel::OnBootHexFileChanged()
{
    ClearStatus();
    RememberPickedFile(bootHexFile, m_bootHexFilePath, m_record.bootHexFile);
    RefreshChecksums(Images::Boot);
    UpdateGenerateButton();
}

void M0FormModel::RefreshChecksums(Images images)
{
    // Both passes both tests, Main skips the boot file and Boot skips the firmware file. An empty
    // path leaves the checksum text as it was.
    if (images != Images::Boot && !m_hexFilePath.empty())
        checksum.text = ShortChecksumText(LoadHexImage(m_record, m_hexFilePath, m_record.romSize, false));
    if (images != Images::Main && !m_bootHexFilePath.empty())
        bootChecksum.text = ShortChecksumText(LoadHexImage(m_record, m_bootHexFilePath, m_record.bootSize, true));
}

void M0FormModel::OnCustomerRomYes()
{
    // The picker and checksum are cleared so that the user must choose a firmware file again.
    hexFile.buttonEnabled = romYes.selected;
    ClearPicker(hexFile);
    checksum.text.clear();
}

void M0FormModel::OnCustomerRomNo()
{
    hexFile.buttonEnabled = !romNo.selected;
    // The path is the executable's folder, with its volume and a trailing separator, plus the file
    // name. For example, a program in /opt/gen/ gives /opt/gen/blank_rom.hex.
    const wxString blankImage =
        wxFileName(m_platform.ExecutablePath()).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR) + "blank_rom.hex";
    SetPickerText(hexFile, blankImage, &FormModel::OnHexFileChanged);
}

void M0FormModel::OnCodeSecuritySelected()
{
    // A negative selection, meaning no levels, leaves the record's previous level untouched.
    if (codeSecurity.selection >= 0)
        m_record.securityLevel = codeSecurity.items[codeSecurity.selection];
}

wxString M0FormModel::RememberedHexFilePath() const
{
    // The folder comes from the picked path and the name from the record. For example, /fw/a.hex
    // with the record name b.hex gives /fw/b.hex.
    return wxFileName(m_hexFilePath).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR) + m_record.hexFile;
}

void M0FormModel::CheckHexFileExists(bool& valid)
{
    const wxString path = RememberedHexFilePath();
    if (wxFileExists(path))
        return;
    Fail(valid, "Input hex file does not exists! Please check file :");
    AppendStatus(path);
}

void M0FormModel::CheckBootCode(bool& valid)
{
    // The three checks are independent, so a single boot file can report several failures.
    if (m_record.bootDataLength > m_record.bootSize)
        Fail(valid, "File Size is Error!");
    if (m_record.bootDataLength == 0)
        Fail(valid, "Boot hex file has no valid data!");
    if (!IsBootCode(m_record))
        Fail(valid, "Hex file is not BootCode!");
}
