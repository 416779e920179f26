// The options of `radix solve`: those of its command line, and the two that a
// line of tasks may hold as well (--precision and --direct).
#pragma once

#include "app/command_line.h"

namespace radix {

extern const CommandGrammar kSolveGrammar;
extern const CommandGrammar kTaskLineGrammar;

}  // namespace radix
