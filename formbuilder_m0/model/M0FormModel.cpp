#include "M0FormModel.h"

#include "CatalogueEntry.h"

M0FormModel::M0FormModel(Platform& platform) : FormModel(GeneratorKind::M0, platform)
{
    windowTitle = BuiltInTitle();
    chipName.items = {"QX32A401", "QX32A402", "QX32A403"};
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
    if (chipName.text == m_securityLevelsChipText)
        return;
    m_securityLevelsChipText = chipName.text;
    const int previous = codeSecurity.selection;
    codeSecurity.items = SplitSecurityLevels(ReadSectionText("SecurityLevel", "CS0"));
    const bool keep = previous >= 0 && static_cast<size_t>(previous) < codeSecurity.items.size();
    codeSecurity.selection = keep ? previous : (codeSecurity.items.empty() ? -1 : 0);
    m_record.codeSecurityAddress = ReadSectionText("CodeSecurity_Address", "0x0000");
    m_record.securityLevel = codeSecurity.selection >= 0 ? codeSecurity.items[codeSecurity.selection] : wxString();
}

void M0FormModel::ReadBootSettings()
{
    FormModel::ReadBootSettings();
    m_record.userBootMode = ReadSectionText("UserBootMode", "0") == "1";
    if (m_record.bootSize != 0) {
        bootYes.enabled = true;
        return;
    }
    bootYes.enabled = false;
    if (bootYes.selected) {
        bootYes.selected = false;
        bootNo.selected = true;
        bootHexFile.buttonEnabled = false;
        bootHexFile.text.clear();
        bootChecksum.text.clear();
    }
}

void M0FormModel::ApplyCommandLineChip(const wxString& chip)
{
    chipName.enabled = false;
    SyncPackageName(chip);
    ReadChipRecord();
}

void M0FormModel::FinishStartup()
{
    if (!m_record.userBootMode)
        return;
    romYes.selected = true;
    romNo.selected = false;
    romNo.enabled = false;
    hexFile.buttonEnabled = true;
    if (hexFile.text.Contains("blank_rom.hex")) {
        hexFile.text.clear();
        checksum.text.clear();
        m_hexFilePath.clear();
    }
}
