/*
 * Records what a reader run publishes. ResetRecordTexts sets all seven texts to "N/A" and counts
 * the call, PublishLabel overwrites one text and logs the pair, and AppendStatus keeps every line.
 */
#include "MemoryCodeOptionSink.h"

void MemoryCodeOptionSink::ResetRecordTexts()
{
    m_recordTexts.fill("N/A");
    ++m_resetCount;
}

void MemoryCodeOptionSink::PublishLabel(CodeOptionGroup group, const wxString& label)
{
    m_recordTexts[static_cast<size_t>(group)] = label;
    m_labels.emplace_back(group, label);
}

void MemoryCodeOptionSink::AppendStatus(const wxString& message)
{
    m_statusLines.push_back(message);
}

const wxString& MemoryCodeOptionSink::RecordText(CodeOptionGroup group) const
{
    return m_recordTexts[static_cast<size_t>(group)];
}
