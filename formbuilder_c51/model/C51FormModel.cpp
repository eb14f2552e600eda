#include "C51FormModel.h"

#include "ChipNames.h"

C51FormModel::C51FormModel(Platform& platform) : FormModel(GeneratorKind::C51, platform)
{
    windowTitle = BuiltInTitle();
    chipName.items = {"QX8A2201", "QX8A2202"};
    chipName.selection = 1;
    chipName.text = "QX8A2202";
    checksum.enabled = false;
    highClockSource.enabled = false;
    security.enabled = false;
    watchdog.enabled = false;
}

void C51FormModel::ReadChipRecordValues()
{
    ReadSectionNumber("FillPattern", "0xFF", m_record.fillPattern);
    ReadSectionNumber("DataBit", "8", m_record.dataWidth);
    ReadSectionNumber("CS2_LimitStart", "0x1F00", m_record.cs2LimitStart);
    ReadSectionNumber("CS2_LimitEnd", "0x1FDF", m_record.cs2LimitEnd);
}

void C51FormModel::ApplySecurityPageSettings()
{
    ShowBootGroupFor(chipName.text);
    layoutRequested = true;
    m_record.chipName = chipName.selection >= 0 ? chipName.items[chipName.selection] : wxString();
    m_record.codeSecurityAddress = ReadSectionText("CodeSecurity_Address", "0x0000");
    m_record.pageSize = ReadSectionText("PageSize", "0x0000");
}

void C51FormModel::ApplyCommandLineChip(const wxString& chip)
{
    ShowBootGroupFor(chip);
    if (IsSecurityPageChip(chip)) {
        security.text.clear();
        m_record.securityLevel = "Enable";
    } else {
        LoadCodeOptions(chip);
    }
    m_currentChipName = chip;
    chipName.enabled = false;
    SyncPackageName(chip);
}

void C51FormModel::FinishStartup()
{
    // Without a command-line chip the list stays enabled on the default entry, whose kind the
    // boot group must follow as it does for any chosen chip.
    if (chipName.enabled)
        ShowBootGroupFor(chipName.text);
}

void C51FormModel::ShowBootGroupFor(const wxString& chip)
{
    bootGroup.visible = IsSecurityPageChip(chip);
}

void C51FormModel::LoadCodeOptions(const wxString&)
{
}
