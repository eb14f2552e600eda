#pragma once

#include <iosfwd>

// The 8-bit loader's one diagnostic line goes to this stream, standard output unless a
// command-line tool sends it elsewhere (a window shows nothing of it).
std::ostream& HexDiagnosticStream();
void SetHexDiagnosticStream(std::ostream& stream);
