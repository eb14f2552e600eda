#pragma once

#include <wx/string.h>

#include <cstddef>

// The code options of an 8-bit chip, in the order the reader looks them up.
enum class CodeOptionGroup { HighClockSource, Security, Watchdog, Lvd, HighFcpu, ResetPin, NoiseFilter };

constexpr size_t kCodeOptionGroupCount = 7;

// Receives what a ReadCodeOptions run publishes, in the order it publishes it.
class CodeOptionSink {
public:
    virtual ~CodeOptionSink() = default;
    // Every run, nested ones included, starts here: the seven record texts become "N/A"; the
    // window's boxes keep their text.
    virtual void ResetRecordTexts() = 0;
    // The bare label of a group whose option line was found, for the record and its box.
    virtual void PublishLabel(CodeOptionGroup group, const wxString& label) = 0;
    // A complete Status line.
    virtual void AppendStatus(const wxString& message) = 0;
};
