#include "app/solve_grammar.h"

#include <algorithm>

#include "exercises/exercise_table.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

// A precision is refused where it stands, before the words after it are read.
void CheckPrecision(std::string_view value) { PrecisionArgument(value); }

const OptionRule kPrecisionOption{"--precision", true, CheckPrecision};
const OptionRule kDirectOption{"--direct"};

// Every option of the exercises once, in the order of the table.
std::vector<OptionRule> ExerciseOptionRules() {
  std::vector<OptionRule> rules;
  for (const ExerciseKind* kind : ExerciseKinds()) {
    for (const KindOption& option : kind->options) {
      const auto same = [&](const OptionRule& rule) { return rule.name == option.name; };
      if (std::none_of(rules.begin(), rules.end(), same)) rules.push_back({option.name, option.takes_value});
    }
  }
  return rules;
}

}  // namespace

const OptionRule* ExerciseOption(std::string_view option) {
  static const std::vector<OptionRule> rules = ExerciseOptionRules();
  const auto found =
      std::find_if(rules.begin(), rules.end(), [&](const OptionRule& rule) { return rule.name == option; });
  return found == rules.end() ? nullptr : &*found;
}

const CommandGrammar kSolveGrammar{
    {kPrecisionOption,
     kDirectOption,
     {"--force"},
     {"--help"},
     {"--output", true, CheckFileName},
     {"--tasks", true, CheckFileName},
     {"--output-dir", true, CheckFolderName}},
    [](const std::string& option) { return UnknownOption(option, "radix solve --help"); },
    ExerciseOption};

const CommandGrammar kTaskLineGrammar{
    {kPrecisionOption, kDirectOption},
    [](const std::string& option) { return "параметр " + option + " не может стоять в строке задач"; },
    ExerciseOption};

}  // namespace radix
