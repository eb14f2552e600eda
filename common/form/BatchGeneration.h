#pragma once

#include "FormModel.h"

#include <functional>
#include <memory>

// "<program> --generate ORDER [/Chip:NAME] [/Product:TEXT]": a generator started without a
// window, whose last options come from ORDER, presses Generate and prints the Status box.

bool IsBatchGeneration(int argc, char** argv);

using FormModelFactory = std::function<std::unique_ptr<FormModel>(Platform& platform)>;

// Runs the batch in the current folder. Exit code 0 when the archive was written, 1 when Generate
// stopped earlier, 2 when the arguments are wrong or ORDER cannot be read.
int RunBatchGeneration(int argc, char** argv, const FormModelFactory& makeModel);
