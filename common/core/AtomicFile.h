#pragma once

#include <wx/file.h>
#include <wx/string.h>

#include <memory>
#include <string>

class wxFileOutputStream;
class wxOutputStream;

// Writes a file so that it only ever holds its earlier content or the complete new one: the bytes
// go to a temporary file in the same folder, which replaces the target once it is complete. A
// write that fails or is never committed removes the temporary file and leaves the target as it
// was.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const wxString& path);
    // Abandons the write unless it was committed.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False when the temporary file could not be created, the target may not be replaced, or a
    // write to the stream failed.
    bool IsOk() const;
    // The temporary file; write to it only while IsOk().
    wxOutputStream& Stream();
    // Closes the temporary file and moves it over the target. False on any error, the target
    // then being untouched.
    bool Commit();

private:
    wxString m_target;
    wxString m_temporary;
    wxFile m_file;
    std::unique_ptr<wxFileOutputStream> m_stream;
};

// Replaces the file at path with bytes, or leaves it untouched and returns false.
bool WriteFileAtomically(const wxString& path, const std::string& bytes);
