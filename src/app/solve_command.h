// `radix solve`: the worked solution of one exercise, or of a file of tasks,
// without the menus and without a terminal. Nothing of it touches config.ini
// (it is only read, for its Precision), tempfile.tmp or the reports' numbering.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

namespace radix {

// Runs the command with the words after "solve"; gives the exit code: 2 for
// bad input (told in one line on standard error), 3 when a self-check found
// a mismatch, 0 otherwise.
int RunSolveCommand(const std::vector<std::string>& words, Files& files);

// The Precision of config.ini in the current folder, or the default one
// without it; a damaged or unreadable file throws BadInput.
int ConfiguredPrecision(Files& files);

// The help of the command: its forms, options and exercises with an example each.
std::string SolveCommandHelp();

}  // namespace radix
