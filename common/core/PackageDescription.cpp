#include "PackageDescription.h"

#include "AtomicFile.h"
#include "ChipRecord.h"
#include "IniTextWriter.h"

#include <wx/filename.h>

namespace {

wxString PaddedHex(uint32_t value)
{
    return wxString::Format("0x%04X", value);
}

wxString Hex(uint32_t value)
{
    return wxString::Format("0x%X", value);
}

// The 32-bit generator keeps checksums as bare digits; the file always states them with "0x".
wxString ChecksumValue(const ChipRecord& record, const wxString& checksum)
{
    return record.kind == GeneratorKind::M0 ? "0x" + checksum : checksum;
}

// Only these 8-bit chips program a security page (and possibly boot code); the others have CS2
// limits instead. Deliberately narrower than the security-page chip test.
bool IsPageEntryChip(const wxString& chipName)
{
    return chipName == "QX8B3109" || chipName.Contains("QX8B320");
}

void WriteFirmwareEntries(IniTextWriter& ini, const ChipRecord& record)
{
    // The 8-bit generator stores the full path, the 32-bit one the bare name already.
    const wxString hexFile = record.kind == GeneratorKind::C51 ? wxFileName(record.hexFile).GetFullName()
                                                                : record.hexFile;
    ini.WriteText("ChipName", record.chipName);
    ini.WriteText("HexFile", hexFile);
    ini.WriteText("CodeSecurity_Address", record.codeSecurityAddress);
    ini.WriteText("SecurityLevel", record.securityLevel);
    ini.WriteText("UniqueCode", record.uniqueCode);
    ini.WriteText("RomSize", PaddedHex(record.romSize));
    ini.WriteText("CheckSum", ChecksumValue(record, record.checksum));
    ini.WriteText("FillPattern", Hex(record.fillPattern));
    ini.WriteInteger("DataBit", static_cast<long>(record.dataWidth));
}

void WriteBootEntries(IniTextWriter& ini, const ChipRecord& record)
{
    ini.WriteText("BootHexFile", record.bootHexFile);
    ini.WriteText("BootSize", Hex(record.bootSize));
    ini.WriteText("BootCheckSum", ChecksumValue(record, record.bootChecksum));
    // Misspelt on purpose: the maker's tools read this name.
    ini.WriteText("BootPatten", Hex(record.bootPattern));
}

void WriteC51ChipEntries(IniTextWriter& ini, const ChipRecord& record)
{
    if (IsPageEntryChip(record.chipName)) {
        ini.WriteText("PageSize", record.pageSize);
        if (!record.bootHexFile.empty())
            WriteBootEntries(ini, record);
    } else {
        ini.WriteText("CS2_LimitStart", Hex(record.cs2LimitStart));
        ini.WriteText("CS2_LimitEnd", Hex(record.cs2LimitEnd));
    }
}

} // namespace

bool WritePackageDescription(const ChipRecord& record, const wxString& path)
{
    IniTextWriter ini;
    ini.WriteGroup("General");
    WriteFirmwareEntries(ini, record);
    if (record.kind == GeneratorKind::C51)
        WriteC51ChipEntries(ini, record);
    else if (record.bootCode)
        WriteBootEntries(ini, record);
    ini.WriteText("Product", record.product);
    return WriteFileAtomically(path, ini.Bytes());
}
