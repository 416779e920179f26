#include "app/solve_grammar.h"

#include "ui/word_arguments.h"

namespace radix {

namespace {

// A precision is refused where it stands, before the words after it are read.
void CheckPrecision(std::string_view value) { PrecisionArgument(value); }

const OptionRule kPrecisionOption{"--precision", true, CheckPrecision};
const OptionRule kDirectOption{"--direct"};

}  // namespace

const CommandGrammar kSolveGrammar{
    {kPrecisionOption,
     kDirectOption,
     {"--force"},
     {"--help"},
     {"--output", true, CheckFileName},
     {"--tasks", true, CheckFileName},
     {"--output-dir", true, CheckFolderName}},
    [](const std::string& option) { return UnknownOption(option, "radix solve --help"); }};

const CommandGrammar kTaskLineGrammar{{kPrecisionOption, kDirectOption}, [](const std::string& option) {
                                        return "параметр " + option + " не может стоять в строке задач";
                                      }};

}  // namespace radix
