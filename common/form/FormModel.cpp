#include "FormModel.h"

#include "CatalogueEntry.h"
#include "CommandLine.h"
#include "NumberText.h"

namespace {
const wxString catalogueFileName = "ChipInfo.ini";
}

FormModel::FormModel(GeneratorKind kind, Platform& platform) : m_platform(platform), m_record(kind)
{
    bootNo.selected = true;
    uniqueNo.selected = true;
    quarnForm.selected = true;
    packageMark.text = "QUARN\nProduct no.\nDate code";
}

void FormModel::Startup()
{
    hexFile.textEditable = false;
    bootHexFile.textEditable = false;
    packageMark.editable = false;
    packageName.editable = false;
    bootChecksum.editable = false;
    // The 8-bit window shows the checksum in a disabled field instead.
    if (m_record.kind == GeneratorKind::M0)
        checksum.editable = false;
    chipIsSame.checked = true;
    bootHexFile.buttonEnabled = !bootNo.selected;

    ReadAppSettings(SettingsFileName());
    ReadChipCatalogue(catalogueFileName);

    chipIsSame.enabled = false;
    chipName.enabled = true;
    ApplyCommandLine();
    markNotes.visible = customerForm.selected;
    FinishStartup();
    UpdateGenerateButton();
}

void FormModel::ApplyCommandLine()
{
    const CommandLineOrder order = ParseCommandLine(m_platform.CommandLine());
    if (!order.hasChip)
        return;
    SelectChipIgnoringCase(order.chip);
    ApplyCommandLineChip(order.chip);
    if (order.hasProduct)
        m_record.product = order.product;
}

void FormModel::OnCompanyText()
{
    UpdateGenerateButton();
}

void FormModel::OnPackageNameText()
{
    UpdateGenerateButton();
}

void FormModel::OnChipIsSameClicked()
{
    if (chipIsSame.checked) {
        packageName.editable = false;
        SetPackageNameText(chipName.text);
    } else {
        packageName.editable = true;
    }
}

void FormModel::OnCancelClick()
{
    closeRequested = true;
}

void FormModel::AppendStatus(const wxString& message)
{
    m_status.Append(message);
}

void FormModel::ClearStatus()
{
    m_status.Clear();
}

void FormModel::UpdateGenerateButton()
{
    // The form is never complete until the inputs can be validated.
    generate.enabled = false;
}

void FormModel::ReadAppSettings(const wxString& fileName)
{
    if (ReadAppSettingsFile(fileName, m_settings))
        windowTitle = m_settings.title;
}

void FormModel::ReadChipCatalogue(const wxString& fileName)
{
    m_catalogue.Load(fileName);
    if (m_catalogue.Count() < 1)
        AppendStatus("Get Chip Count Failed.");

    chipName.items.clear();
    chipName.selection = -1;
    SetChipNameText(wxString());

    chipName.items = m_catalogue.ChipNames();
    SelectChipIndex(DefaultChipIndex());
    SyncPackageName(chipName.text);
    ReadChipRecord();
}

void FormModel::ReadChipRecord()
{
    if (chipName.selection < 0)
        return;
    const std::vector<wxString> fields = SplitCatalogueEntry(m_catalogue.Entries()[chipName.selection]);
    if (fields.size() >= 1)
        m_currentChipName = fields[0];
    if (fields.size() >= 2)
        m_catalogueSection = fields[1];
    m_record.romSize = fields.size() >= 3 ? ParseHexNumber(fields[2]) : 0;
    ReadChipRecordValues();
}

void FormModel::ReadBootSettings()
{
    ReadSectionNumber("BootSize", "0x0", m_record.bootSize);
    ReadSectionNumber("FillPattern", "0xFF", m_record.fillPattern);
    ReadSectionNumber("DataBit", "32", m_record.dataWidth);
}

void FormModel::SyncPackageName(const wxString& name)
{
    if (chipIsSame.checked)
        SetPackageNameText(name);
}

void FormModel::SetChipNameText(const wxString& text)
{
    chipName.text = text;
    OnChipNameText();
}

void FormModel::SetPackageNameText(const wxString& text)
{
    packageName.text = text;
    OnPackageNameText();
}

bool FormModel::SelectChipIgnoringCase(const wxString& name)
{
    for (size_t i = 0; i < chipName.items.size(); ++i) {
        if (chipName.items[i].CmpNoCase(name) == 0) {
            SelectChipIndex(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void FormModel::SelectChipIndex(int index)
{
    if (index >= 0 && static_cast<size_t>(index) < chipName.items.size()) {
        chipName.selection = index;
        chipName.text = chipName.items[index];
    } else {
        chipName.selection = -1;
        chipName.text.clear();
    }
}

void FormModel::ReadSectionNumber(const wxString& key, const wxString& defaultValue, uint32_t& field) const
{
    ParseCNumber(ReadSectionText(key, defaultValue), field);
}

wxString FormModel::ReadSectionText(const wxString& key, const wxString& defaultValue) const
{
    return m_catalogue.SectionValue(m_catalogueSection, key, defaultValue);
}
