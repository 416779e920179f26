// `radix solve`: the worked solution of one exercise, or of a file of tasks,
// without the menus and without a terminal. Nothing of it touches config.ini
// (it is only read, for its Precision), tempfile.tmp or the reports' numbering.
#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/files.h"
#include "platform/standard_streams.h"

namespace radix {

// Runs the command with the words after "solve"; gives the exit code: 2 for
// bad input (told in one line on standard error), 3 when a self-check found
// a mismatch, 0 otherwise.
int RunSolveCommand(const std::vector<std::string>& words, Files& files, StandardOutput& out);

// The precision of radix solve and radix check: --precision, else the
// Precision of config.ini in the current folder, else the default one; a bad
// value, or a damaged or unreadable file, throws BadInput. (radix variants
// never reads config.ini: one seed is one test everywhere.)
int CommandPrecision(const CommandLine& line, Files& files);

// The help of the command: its forms, options and exercises with an example each.
std::string SolveCommandHelp();

}  // namespace radix
