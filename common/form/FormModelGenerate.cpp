// The Generate command: the form becomes the approval package beside the firmware.
#include "FormModel.h"

#include "ApprovalForm.h"
#include "InputRules.h"
#include "PackageDescription.h"
#include "ZipPackager.h"

#include <wx/filefn.h>
#include <wx/filename.h>

// The archive flag and the Status box are reset first, so that a run that stops early reports only
// its own problems and ArchiveWritten answers false. Failed validation turns Generate off and
// returns before any file is written.
void FormModel::OnGenerateClick()
{
    m_archiveWritten = false;
    ClearStatus();
    CollectFormData();
    if (!ValidateInputs()) {
        generate.enabled = false;
        return;
    }

    // The list is emptied so that no file from an earlier run is packed again. It fills in order:
    // the firmware files, the package description, any files the template adds, then the approval
    // document, and this list is what PackFiles zips.
    m_record.fileList.clear();
    const wxString folder = OutputFolder();
    const wxString outputStem = folder + wxFileName::GetPathSeparator() + OutputBaseName();
    ListFirmwareFiles(folder);

    const wxString packagePath = outputStem + PackageFileExtension();
    if (!WritePackageDescription(m_record, packagePath)) {
        AppendStatus(m_record.kind == GeneratorKind::C51 ? "Fail to create qx51 file!" : "Fail to create qx32 file!");
        return;
    }
    m_record.fileList.push_back(packagePath);

    // The template is chosen only after the package description is on the list, so any files it
    // adds come after it.
    const wxString templateName = ChooseTemplate();
    const wxString documentPath = outputStem + "_approval.doc";
    if (!WriteApprovalForm(m_record, templateName, documentPath)) {
        AppendStatus("Fail to create approval form file!");
        return;
    }
    AppendStatus("Generate " + documentPath + " successfully.");
    m_record.fileList.push_back(documentPath);

    const wxString archivePath = outputStem + "_approval.zip";
    if (!PackFiles(m_record, archivePath)) {
        AppendStatus("Zip failed!");
        return;
    }
    AppendStatus("Generate " + archivePath + " successfully");
    m_archiveWritten = true;
    // The package description is removed only once the zip holds it. A run that stops before this
    // point leaves it on disk.
    wxRemoveFile(packagePath);
    if (m_opensDocument)
        m_platform.OpenDocument(documentPath);
}

void FormModel::CollectMarkLines()
{
    // The record holds five mark lines. A mark of seven lines returns seven here, so the warning
    // shows and the last two are not kept.
    if (CopyMarkLinesIntoRecord().size() > m_record.markLines.size())
        AppendStatus("Warning: Package Mark only allow 5 lines. Above will be discard.");
}

wxString FormModel::DateText() const
{
    const wxDateTime now = m_platform.Now();
    // wxDateTime months count from zero, so March (2) prints as 3. Year, month and day are not
    // zero-padded.
    return wxString::Format("%d/%d/%d", now.GetYear(), static_cast<int>(now.GetMonth()) + 1, now.GetDay());
}

wxString FormModel::SelectedChipItem() const
{
    // A selection of -1 means no item is chosen and gives the empty string.
    return chipName.selection >= 0 ? chipName.items[chipName.selection] : wxString();
}
