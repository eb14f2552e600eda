#pragma once

#include "CodeOptionSink.h"

#include <array>
#include <utility>
#include <vector>

// Keeps what a reader run publishes in memory: the record texts as the chip record would hold
// them, plus every call in order, without the Status box's suppression of repeated lines.
class MemoryCodeOptionSink : public CodeOptionSink {
public:
    void ResetRecordTexts() override;
    void PublishLabel(CodeOptionGroup group, const wxString& label) override;
    void AppendStatus(const wxString& message) override;

    const wxString& RecordText(CodeOptionGroup group) const;
    int ResetCount() const { return m_resetCount; }
    const std::vector<std::pair<CodeOptionGroup, wxString>>& Labels() const { return m_labels; }
    const std::vector<wxString>& StatusLines() const { return m_statusLines; }

private:
    std::array<wxString, kCodeOptionGroupCount> m_recordTexts;
    int m_resetCount = 0;
    std::vector<std::pair<CodeOptionGroup, wxString>> m_labels;
    std::vector<wxString> m_statusLines;
};
