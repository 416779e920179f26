// The options of `radix solve`: those of its command line, and those that a
// line of tasks may hold as well (--precision, --direct and the exercises' own).
#pragma once

#include <map>
#include <span>
#include <string>

#include "app/command_line.h"

namespace radix {

extern const CommandGrammar kSolveGrammar;
extern const CommandGrammar kTaskLineGrammar;

// The options of the exercises' own (--to, --inclusive...), each once, from
// the exercise table: every grammar of the exercises' words takes them.
std::span<const OptionRule> ExerciseOptionRules();
// Those of them that the words give, with their values ("" for a flag).
std::map<std::string, std::string, std::less<>> ExerciseOptionsOf(const CommandLine& line);

}  // namespace radix
