// `radix variants`: a test of one variant per pupil, with the worked
// solutions, the answer key and the sheets to print (app/variant_files.h).
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/standard_streams.h"

namespace radix {

// Runs the command with the words after "variants"; gives the exit code: 2
// for bad input (told in one line on standard error), 3 when a self-check
// found a mismatch, 0 otherwise.
int RunVariantsCommand(const std::vector<std::string>& words, Files& files, StandardOutput& out);

std::string VariantsCommandHelp();

}  // namespace radix
