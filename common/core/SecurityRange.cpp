/*
 * Adds the code security address to size for the start, and two page sizes for the end.
 */
#include "SecurityRange.h"

#include "NumberText.h"

SecurityRange SecurityRangeAfter(const ChipRecord& record, uint64_t size)
{
    const uint64_t start = size + ParseHexNumber(record.codeSecurityAddress);
    return {start, start + 2 * static_cast<uint64_t>(ParseHexNumber(record.pageSize))};
}
