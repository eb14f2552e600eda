#pragma once

#include "GeneratorKind.h"
#include "HexAddressState.h"

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <vector>

// Everything the approval package states about one order: the chosen chip's catalogue values,
// what the firmware loader derived from the HEX files, the code option labels and the form
// entries that Generate copies. One record lives as long as a generator window.
struct ChipRecord {
    explicit ChipRecord(GeneratorKind kind);

    GeneratorKind kind;

    // Catalogue values of the chosen chip.
    uint32_t romSize = 0;
    uint32_t fillPattern = 255;
    uint32_t dataWidth;               // 8 for the 8-bit generator, 32 for the 32-bit one
    uint32_t cs2LimitStart = 0x1F00;  // 8-bit generator only
    uint32_t cs2LimitEnd = 0x1FDF;    // 8-bit generator only
    wxString codeSecurityAddress;
    wxString pageSize;                // 8-bit generator only
    wxString chipName;
    wxString securityLevel;
    uint32_t bootSize = 0;
    bool userBootMode = false;        // 32-bit generator only
    wxString product = "0";
    wxString version = "1.00";

    // Firmware files and what the loader derived from them.
    wxString hexFile;
    wxString bootHexFile;
    wxString checksum;
    wxString bootChecksum;
    uint32_t dataLength = 0;
    uint32_t bootDataLength = 0;
    uint32_t bootPattern = 0;
    uint16_t optionWord = 0;          // 8-bit generator only
    wxString codeOptionText;          // 8-bit generator only
    // 8-bit generator: the ROM image of the file loaded last (main or boot); the 32-bit
    // generator keeps no image.
    std::vector<uint8_t> image;
    // Extended-address state of the HEX file being read; every load resets it, except that the
    // 32-bit generator's offset keeps its last value.
    HexAddressState hexAddress;

    // Code option labels (8-bit generator).
    wxString highClockSource;
    wxString watchdog;
    wxString lvd;
    wxString highFcpu;
    wxString resetPin;
    wxString noiseFilter;

    // Form entries copied by Generate.
    wxString company;
    wxString codeNumber;
    wxString packageName;
    wxString dateText;
    wxString formType;
    wxString uniqueCode;
    wxString remark;
    std::array<wxString, 5> markLines;
    bool customerRom = false;         // 32-bit generator only
    bool bootCode = false;            // 32-bit generator only

    // Files that go into the approval archive, in order.
    std::vector<wxString> fileList;
};
