/*
 * Sets the data width from the kind: 8 for C51, otherwise 32.
 */
#include "ChipRecord.h"

ChipRecord::ChipRecord(GeneratorKind kind_) : kind(kind_), dataWidth(kind_ == GeneratorKind::C51 ? 8 : 32) {}
