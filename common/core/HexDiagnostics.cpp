/*
 * Keeps only the address of the given stream, so that stream must outlive every later diagnostic
 * write.
 */
#include "HexDiagnostics.h"

#include <iostream>

namespace {
std::ostream* g_stream = &std::cout;
}

std::ostream& HexDiagnosticStream()
{
    return *g_stream;
}

void SetHexDiagnosticStream(std::ostream& stream)
{
    g_stream = &stream;
}
