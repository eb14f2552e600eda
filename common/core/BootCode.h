#pragma once

#include "ChipRecord.h"

// Boot data test: the boot code's data reach into the boot image. The 8-bit generator also
// wants a boot pattern that is neither 0 nor all ones; the 32-bit generator wants the data
// within the boot size.
bool HasUsableBootData(const ChipRecord& record);

// Boot code identification test of the 32-bit generator: the boot pattern is the boot format's
// own, or in user boot mode its word-swapped form.
bool IsBootCode(const ChipRecord& record);
