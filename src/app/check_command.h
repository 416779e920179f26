// `radix check`: whether an answer is the result of an exercise, and a
// pupil's file of answers against the key of a generated test.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/standard_streams.h"

namespace radix {

// Runs the command with the words after "check"; gives the exit code: 0 when
// the answer (every answer of the file) is right, 1 when one is wrong, 2 for
// bad input (told in one line on standard error).
int RunCheckCommand(const std::vector<std::string>& words, Files& files, StandardOutput& out);

std::string CheckCommandHelp();

}  // namespace radix
