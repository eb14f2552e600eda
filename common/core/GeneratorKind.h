#pragma once

// The two generator programs share most rules; where they differ, code asks which one it serves.
enum class GeneratorKind { C51, M0 };
