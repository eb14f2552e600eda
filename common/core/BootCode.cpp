/*
 * Holds the two boot-code tests on a chip record; an empty boot image fails the data test before
 * its pattern or size is looked at.
 */
#include "BootCode.h"

namespace {
constexpr uint32_t kBootCodePattern = 0x54711688;
constexpr uint32_t kUserBootCodePattern = 0x16885471;
}

bool HasUsableBootData(const ChipRecord& record)
{
    if (record.bootDataLength == 0)
        return false;
    if (record.kind == GeneratorKind::C51)
        return record.bootPattern != 0 && record.bootPattern != 0xFFFFFFFF;
    return record.bootDataLength <= record.bootSize;
}

bool IsBootCode(const ChipRecord& record)
{
    return record.bootPattern == kBootCodePattern ||
           (record.userBootMode && record.bootPattern == kUserBootCodePattern);
}
