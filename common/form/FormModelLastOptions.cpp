// The form's last options: saved by Cancel, restored at start-up.
#include "FormModel.h"

#include "AtomicFile.h"
#include "ChecksumText.h"
#include "HexImageLoader.h"
#include "IniFile.h"
#include "IniTextWriter.h"
#include "InputRules.h"

#include <wx/filefn.h>

// Every entry goes under the single "LastOption" group in the order LastOptionEntries gives it.
// The result is what the file write reports.
bool FormModel::SaveLastOptions(const wxString& path) const
{
    IniTextWriter writer;
    writer.WriteGroup("LastOption");
    for (const auto& [key, value] : LastOptionEntries())
        writer.WriteText(key, value);
    return WriteFileAtomically(path, writer.Bytes());
}

// An unreadable file returns false and leaves the form alone. The version comes from the "General"
// group and is "V1.00" when that key is missing.
bool FormModel::RestoreLastOptions(const wxString& path)
{
    IniFile file;
    if (!file.Load(path))
        return false;
    m_record.version = file.ReadText("General/Version", "V1.00");
    RestoreLastOptionEntries(file);
    return true;
}

// Only the path and the mode are stored here; nothing is read yet.
void FormModel::UseOrderFile(const wxString& path)
{
    m_lastOptionsPath = path;
    m_lastOptionsUse = LastOptionsUse::FromOrder;
}

void FormModel::IgnoreLastOptions()
{
    m_lastOptionsUse = LastOptionsUse::Never;
}

// A checked box locks the package name to the chip name's text and ignores the saved name. The
// write runs the package name handler, as a program write does.
void FormModel::RestoreChipIsSame(const IniFile& file)
{
    chipIsSame.checked = file.ReadBoolean("LastOption/ChipIsSame", false);
    packageName.editable = !chipIsSame.checked;
    SetPackageNameText(chipIsSame.checked ? chipName.text : file.ReadText("LastOption/PackageName", wxString()));
}

// A missing or false flag leaves the form type as it is. The customer form is selected and the
// field made editable before the text is written, so the handler that the write runs sees them
// already set.
void FormModel::RestorePackageMark(const IniFile& file)
{
    if (!file.ReadBoolean("LastOption/PackageMark", false))
        return;
    SelectYesOrNo(customerForm, quarnForm, true);
    packageMark.editable = true;
    SetPackageMarkText(file.ReadText("LastOption/FormText", wxString()));
}

// A false flag selects "NO" and disables the browse button, but leaves the picker's text alone.
// Otherwise the saved path is remembered even when the file is gone. A checksum is computed only
// for an existing file, and Generate is turned off when the data is longer than the boot size.
void FormModel::RestoreBootCode(const IniFile& file)
{
    const bool customerBoot = file.ReadBoolean("LastOption/CustomerBoot", false);
    if (customerBoot) {
        const wxString path = file.ReadText("LastOption/BootFileFullName", wxString());
        SetPickerText(bootHexFile, path, &FormModel::OnBootHexFileChanged);
        SelectWholeText(bootHexFile);
        m_bootHexFilePath = path;
        m_record.bootHexFile = FileNameWithExtension(path);
        if (wxFileExists(path)) {
            bootChecksum.text = ShortChecksumText(LoadHexImage(m_record, path, m_record.bootSize, true));
            if (m_record.bootDataLength > m_record.bootSize)
                generate.enabled = false;
        }
    }
    SelectYesOrNo(bootYes, bootNo, customerBoot);
    bootHexFile.buttonEnabled = customerBoot;
}

void FormModel::SelectYesOrNo(RadioButtonState& yes, RadioButtonState& no, bool selectYes)
{
    yes.selected = selectYes;
    no.selected = !selectYes;
}
