#pragma once

#include "CodeOptionSink.h"

#include <wx/string.h>

#include <cstdint>
#include <functional>

// What the reader takes from the chip record and the current firmware image.
struct CodeOptionContext {
    uint32_t romSize = 0;
    wxString codeSecurityAddress;
    // The image byte at an address; the fill byte for addresses outside the image. Required.
    std::function<uint8_t(uint64_t address)> imageByte;
};

// Reads the chip's code option include file, Chip/OPTIONS_<chip>.a51 or else Chip/<chip>.h below
// the current directory, follows its include lines and publishes the label of every option
// group it defines. False when neither file could be opened; a name holding '/', '\\' or ".."
// opens nothing. Include lines that would close a cycle or open more than 16 files at once are
// skipped.
bool ReadCodeOptions(const wxString& chipName, const CodeOptionContext& context, CodeOptionSink& sink);

// A security-page chip's code security state: "Disable" when the image byte at 0x10000 plus the
// code security address is 0xFF, "Enable" otherwise.
wxString SecurityByteLabel(const CodeOptionContext& context);
