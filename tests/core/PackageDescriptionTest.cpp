/*
 * Checks WritePackageDescription, which writes a ChipRecord as a [General] section of key=value
 * lines ended by CR LF. Written writes into a fresh temporary folder and returns the raw bytes,
 * and C51Head fills in the entries every C51 record shares, so each test compares whole files. The
 * cases cover which entries follow that shared head, by chip name, boot settings and generator
 * kind, and how an existing or unwritable target is handled.
 */
#include "ChipRecord.h"
#include "FolderEntries.h"
#include "PackageDescription.h"
#include "TempDir.h"

#include <wx/filename.h>

#include "WxStringPrinting.h"

#include <gtest/gtest.h>

namespace {

ChipRecord C51Record(const wxString& chipName)
{
    ChipRecord record(GeneratorKind::C51);
    record.chipName = chipName;
    // The record names a path, but only the file name fw.hex is written.
    record.hexFile = wxString("work") + wxFileName::GetPathSeparator() + "fw.hex";
    record.securityLevel = "Enable";
    record.uniqueCode = "Yes";
    record.romSize = 2048;
    record.checksum = "0x1A2B";
    record.pageSize = "0x0040";
    return record;
}

std::string Written(const ChipRecord& record)
{
    TempDir dir;
    const wxString path = dir.File("fw.qx");
    EXPECT_TRUE(WritePackageDescription(record, path));
    return ReadFileBytes(path);
}

// RomSize 2048 appears as 0x0800, and FillPattern=0xFF is written though the helper never sets
// fillPattern. The empty codeSecurityAddress gives an empty value.
const char c51Head[] = "[General]\r\n"
                       "ChipName=%s\r\n"
                       "HexFile=fw.hex\r\n"
                       "CodeSecurity_Address=%s\r\n"
                       "SecurityLevel=Enable\r\n"
                       "UniqueCode=Yes\r\n"
                       "RomSize=0x0800\r\n"
                       "CheckSum=0x1A2B\r\n"
                       "FillPattern=0xFF\r\n"
                       "DataBit=8\r\n";

std::string C51Head(const char* chipName, const char* codeSecurityAddress)
{
    return wxString::Format(c51Head, chipName, codeSecurityAddress).ToStdString();
}

} // namespace

TEST(PackageDescription, PlainC51ChipGetsCs2LimitsBeforeProduct)
{
    const ChipRecord record = C51Record("QX8A1000");
    // Without a page-entry name, the CS2 limits 0x1F00 to 0x1FDF are written, and an unset product
    // still writes Product=0.
    EXPECT_EQ(Written(record), C51Head("QX8A1000", "") +
                                   "CS2_LimitStart=0x1F00\r\n"
                                   "CS2_LimitEnd=0x1FDF\r\n"
                                   "Product=0\r\n");
}

TEST(PackageDescription, PageEntryChipGetsPageSizeAndBootEntriesOnlyWithBootFile)
{
    ChipRecord record = C51Record("QX8B3109");
    record.codeSecurityAddress = "0x1E00";
    record.product = "2";
    EXPECT_EQ(Written(record), C51Head("QX8B3109", "0x1E00") +
                                   "PageSize=0x0040\r\n"
                                   "Product=2\r\n");

    // Setting bootHexFile adds the four boot entries before Product. BootSize is 0x0 because
    // bootSize is unset, and bootPattern 0x5A is written in hex.
    record.bootHexFile = "boot.hex";
    record.bootChecksum = "0x00FF";
    record.bootPattern = 0x5A;
    EXPECT_EQ(Written(record), C51Head("QX8B3109", "0x1E00") +
                                   "PageSize=0x0040\r\n"
                                   "BootHexFile=boot.hex\r\n"
                                   "BootSize=0x0\r\n"
                                   "BootCheckSum=0x00FF\r\n"
                                   "BootPatten=0x5A\r\n"
                                   "Product=2\r\n");
}

TEST(PackageDescription, OnlyExactQX8B3109OrNamesContainingQX8B320ArePageEntryChips)
{
    const struct {
        const char* chipName;
        bool pageEntry;
    } cases[] = {
        {"QX8B3109", true}, {"QX8B3201", true}, {"xQX8B320", true},
        {"QX8B31090", false}, {"QX8B3101", false}, {"qx8b3109", false}, {"QX8B32", false},
    };
    // The match is case-sensitive: QX8B3109 must be the whole name, while QX8B320 may sit anywhere
    // in it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chipName);
        const std::string text = Written(C51Record(c.chipName));
        EXPECT_EQ(text.find("PageSize=") != std::string::npos, c.pageEntry);
        EXPECT_EQ(text.find("CS2_LimitStart=") != std::string::npos, !c.pageEntry);
    }
}

TEST(PackageDescription, M0AddsChecksumPrefixAndBootEntriesOnlyWithBootCode)
{
    ChipRecord record(GeneratorKind::M0);
    record.chipName = "QX32F030";
    record.hexFile = "fw.hex";
    record.codeSecurityAddress = "0x0000";
    record.securityLevel = "CS1";
    record.uniqueCode = "NO";
    record.romSize = 65536;
    record.checksum = "00AB";
    record.bootHexFile = "boot.hex";
    record.bootSize = 0x1000;
    record.bootChecksum = "12345";
    record.pageSize = "0x0040";
    // M0 writes RomSize 65536 as 0x10000, adds 0x before the checksums and gives DataBit 32. It
    // writes neither PageSize nor CS2 limits, although pageSize is set.
    const std::string head = "[General]\r\n"
                             "ChipName=QX32F030\r\n"
                             "HexFile=fw.hex\r\n"
                             "CodeSecurity_Address=0x0000\r\n"
                             "SecurityLevel=CS1\r\n"
                             "UniqueCode=NO\r\n"
                             "RomSize=0x10000\r\n"
                             "CheckSum=0x00AB\r\n"
                             "FillPattern=0xFF\r\n"
                             "DataBit=32\r\n";
    EXPECT_EQ(Written(record), head + "Product=0\r\n");

    // Boot entries need bootCode; bootHexFile alone was not enough above.
    record.bootCode = true;
    EXPECT_EQ(Written(record), head +
                                   "BootHexFile=boot.hex\r\n"
                                   "BootSize=0x1000\r\n"
                                   "BootCheckSum=0x12345\r\n"
                                   "BootPatten=0x0\r\n"
                                   "Product=0\r\n");
}

TEST(PackageDescription, ReplacesExistingFileAndFailsWithoutLeavingOne)
{
    TempDir dir;
    const wxString path = dir.Write("fw.qx51", std::string(1000, 'x'));
    ASSERT_TRUE(WritePackageDescription(C51Record("QX8A1000"), path));
    // Byte equality with a fresh write shows the 1000-byte file was replaced, with no tail of the
    // old content left over.
    EXPECT_EQ(ReadFileBytes(path), Written(C51Record("QX8A1000")));

    // The target's folder does not exist, so the write fails, and the temporary folder still holds
    // only the replaced file with nothing partial beside it.
    EXPECT_FALSE(WritePackageDescription(C51Record("QX8A1000"), dir.File("missing") + wxFILE_SEP_PATH + "fw.qx51"));
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<wxString>{"fw.qx51"});
}
