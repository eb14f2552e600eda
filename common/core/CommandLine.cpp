/*
 * Finds the chip name and product by plain text search; without "/Chip:" the order has neither,
 * and without a blank after it the chip runs to the end and no product is sought.
 */
#include "CommandLine.h"

CommandLineOrder ParseCommandLine(const wxString& commandLine)
{
    static const wxString chipKey = "/Chip:";
    static const wxString productKey = "/Product:";

    CommandLineOrder order;
    const size_t chipPos = commandLine.find(chipKey);
    if (chipPos == wxString::npos)
        return order;
    order.hasChip = true;
    const size_t chipStart = chipPos + chipKey.length();
    // The blank is searched from "/Chip:" itself; the key holds none, so this is the chip's end.
    const size_t blankPos = commandLine.find(' ', chipPos);
    if (blankPos == wxString::npos) {
        order.chip = commandLine.substr(chipStart);
        return order;
    }
    order.chip = commandLine.substr(chipStart, blankPos - chipStart);
    // The product is sought only after the chip's blank: "fb /Chip:QX8A9999 /Product:7" gives chip
    // "QX8A9999" (positions 9 to 16) and product "7".
    const size_t productPos = commandLine.find(productKey, blankPos);
    if (productPos != wxString::npos) {
        order.hasProduct = true;
        order.product = commandLine.substr(productPos + productKey.length());
    }
    return order;
}
