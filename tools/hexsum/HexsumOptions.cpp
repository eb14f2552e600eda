/*
 * Turns hexsum's command-line arguments into HexsumOptions, or sets error and returns nullopt. A
 * single scan notes whether a variant, a chip and a file were seen. It then checks that all three
 * came, and that --options appears only with --c51 and without --boot.
 */
#include "HexsumOptions.h"

const char* const kHexsumUsage = "usage: hexsum (--c51 | --m0) --chip NAME [--boot] [--options] FILE";

std::optional<HexsumOptions> ParseHexsumArguments(const std::vector<wxString>& arguments, wxString& error)
{
    HexsumOptions options;
    bool haveVariant = false;
    bool haveChip = false;
    bool haveFile = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const wxString& argument = arguments[i];
        if (argument == "--c51" || argument == "--m0") {
            if (haveVariant) {
                error = "give one of --c51 and --m0";
                return std::nullopt;
            }
            haveVariant = true;
            options.c51 = argument == "--c51";
        } else if (argument == "--chip") {
            // The next argument is taken as the chip name whatever it is. A second --chip, or one
            // with nothing after it, is refused.
            if (haveChip || i + 1 == arguments.size()) {
                error = "--chip takes one chip name";
                return std::nullopt;
            }
            haveChip = true;
            options.chip = arguments[++i];
        } else if (argument == "--boot") {
            options.boot = true;
        } else if (argument == "--options") {
            options.options = true;
        } else if (argument.StartsWith("--") || haveFile) {
            error = "unexpected argument " + argument;
            return std::nullopt;
        } else {
            haveFile = true;
            options.file = argument;
        }
    }
    if (!haveVariant || !haveChip || !haveFile) {
        error = kHexsumUsage;
        return std::nullopt;
    }
    if (options.options && (!options.c51 || options.boot)) {
        error = "--options reads the code options of an 8-bit main firmware: use it with --c51 and without --boot";
        return std::nullopt;
    }
    return options;
}
