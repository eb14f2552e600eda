#include "AtomicFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <atomic>

namespace {

// Creates a new file beside target under a name no other file has, opened for writing; returns
// its path, or an empty text when the folder takes no new file.
wxString CreateTemporaryBeside(const wxString& target, wxFile& file)
{
    static std::atomic<unsigned> counter{0};
    const int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const wxString candidate = wxString::Format("%s.%lu-%u.tmp", target, wxGetProcessId(), ++counter);
        // Never overwrite: a name in use belongs to someone else, so try the next one.
        if (file.Create(candidate, false))
            return candidate;
        if (!wxFileExists(candidate))
            break;
    }
    return wxString();
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const wxString& path) : m_target(path)
{
    // The programs report failures themselves; the toolkit's log would pop up a dialog.
    wxLogNull noLog;
    // Renaming would also replace a file we may not write; treat it as the locked file it is.
    if (wxFileExists(path) && !wxFileName::IsFileWritable(path))
        return;
    m_temporary = CreateTemporaryBeside(path, m_file);
    if (!m_temporary.empty())
        m_stream = std::make_unique<wxFileOutputStream>(m_file);
}

AtomicFileWriter::~AtomicFileWriter()
{
    wxLogNull noLog;
    m_stream.reset();
    m_file.Close();
    if (!m_temporary.empty())
        wxRemoveFile(m_temporary);
}

bool AtomicFileWriter::IsOk() const
{
    return m_stream && m_stream->IsOk();
}

wxOutputStream& AtomicFileWriter::Stream()
{
    return *m_stream;
}

bool AtomicFileWriter::Commit()
{
    wxLogNull noLog;
    if (!IsOk())
        return false;
    // Flushing to the disk surfaces write errors the system deferred until now.
    if (!m_file.Flush() || !m_file.Close())
        return false;
    if (!wxRenameFile(m_temporary, m_target, true))
        return false;
    m_temporary.clear();
    return true;
}

bool WriteFileAtomically(const wxString& path, const std::string& bytes)
{
    AtomicFileWriter writer(path);
    return writer.IsOk() && writer.Stream().WriteAll(bytes.data(), bytes.size()) && writer.Commit();
}
