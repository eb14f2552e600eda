// Feeds arbitrary bytes to the code option reader: as an annotation line, and as an include file
// that may name itself or its twin, so include cycles and malformed option lines are reached.
#include "CodeOptionReader.h"
#include "IniFile.h"
#include "MemoryCodeOptionSink.h"
#include "OptionAnnotation.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstddef>
#include <cstdint>

namespace {

// The input is written under both names; a security-page chip name takes the security byte path.
const char* const kChipNames[] = {"FUZZ", "QX8B3109"};

// wxBase set up once, and a folder of our own with a Chip subfolder; the folder goes when the
// fuzzer exits normally.
class FuzzEnvironment {
public:
    FuzzEnvironment()
    {
        wxLog::EnableLogging(false);
        m_folder = wxFileName::CreateTempFileName("option_reader_fuzz");
        wxRemoveFile(m_folder);
        wxFileName::Mkdir(m_folder + wxFileName::GetPathSeparator() + "Chip", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    ~FuzzEnvironment() { wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE); }

    const wxString& Folder() const { return m_folder; }

private:
    wxInitializer m_initializer;
    wxString m_folder;
};

// The reader works in the current directory, but the fuzzer's own paths (corpus, crash files)
// may be relative, so the folder is current only while the reader runs.
class InFolder {
public:
    explicit InFolder(const wxString& folder) : m_previous(wxGetCwd()) { wxSetWorkingDirectory(folder); }
    ~InFolder() { wxSetWorkingDirectory(m_previous); }

private:
    wxString m_previous;
};

void WriteIncludeFile(const wxString& chipName, const uint8_t* data, size_t size)
{
    wxFFile file("Chip" + wxString(wxFileName::GetPathSeparator()) + "OPTIONS_" + chipName + ".a51", "wb");
    file.Write(data, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzEnvironment environment;

    const wxString line = DecodeFileText(reinterpret_cast<const char*>(data), size);
    for (const uint16_t value : {0x0000, 0x002C, 0x00FF, 0xFFFF})
        DescribeOptionValue(line, value);

    const InFolder inFolder(environment.Folder());
    for (const char* chipName : kChipNames)
        WriteIncludeFile(chipName, data, size);
    CodeOptionContext context;
    context.romSize = 0x2000;
    context.codeSecurityAddress = "0x0200";
    context.imageByte = [](uint64_t address) { return static_cast<uint8_t>(address * 31 + 7); };
    for (const char* chipName : kChipNames) {
        MemoryCodeOptionSink sink;
        ReadCodeOptions(chipName, context, sink);
    }
    return 0;
}
