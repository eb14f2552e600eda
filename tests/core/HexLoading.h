#pragma once

#include "ChipRecord.h"
#include "HexDiagnostics.h"
#include "HexImageLoader.h"
#include "HexText.h"
#include "TempDir.h"

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

// Chip records and file loads for the loader tests.

inline ChipRecord MakeRecord(GeneratorKind kind, uint32_t romSize, uint32_t fillPattern = 0xFF)
{
    ChipRecord record(kind);
    record.romSize = romSize;
    record.fillPattern = fillPattern;
    return record;
}

// Writes the text to a file of the folder and loads it.
inline uint16_t LoadText(const TempDir& folder, ChipRecord& record, const std::string& text, uint32_t size = 0,
                         bool isBoot = false)
{
    return LoadHexImage(record, folder.Write("input.hex", text), size, isBoot);
}

inline uint16_t LoadBootText(const TempDir& folder, ChipRecord& record, const std::string& text, uint32_t size = 0)
{
    return LoadText(folder, record, text, size, true);
}

// Sends the loader's diagnostic line to a string for the life of a test.
class CapturedDiagnostics {
public:
    CapturedDiagnostics() { SetHexDiagnosticStream(m_text); }
    ~CapturedDiagnostics() { SetHexDiagnosticStream(std::cout); }
    CapturedDiagnostics(const CapturedDiagnostics&) = delete;
    CapturedDiagnostics& operator=(const CapturedDiagnostics&) = delete;
    std::string Text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
};
