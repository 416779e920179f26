// The options of `radix solve`: those of its command line, and the two that a
// line of tasks may hold as well (--precision and --direct); both take the
// exercises' own options too (--multiple-of M, --greatest), which the
// exercise they are given to finds in its choices.
#pragma once

#include "app/command_line.h"

namespace radix {

extern const CommandGrammar kSolveGrammar;
extern const CommandGrammar kTaskLineGrammar;

// The rule of an option of the exercises (of any of them); nullptr for none.
const OptionRule* ExerciseOption(std::string_view option);

}  // namespace radix
