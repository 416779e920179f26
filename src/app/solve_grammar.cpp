#include "app/solve_grammar.h"

#include <algorithm>
#include <vector>

#include "exercises/exercise_table.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

// A precision is refused where it stands, before the words after it are read.
void CheckPrecision(std::string_view value) { PrecisionArgument(value); }

const OptionRule kPrecision{"--precision", true, CheckPrecision};
const OptionRule kDirect{"--direct"};

}  // namespace

std::span<const OptionRule> ExerciseOptionRules() {
  static const std::vector<OptionRule> rules = [] {
    std::vector<OptionRule> all;
    for (const ExerciseKind* kind : ExerciseKinds()) {
      for (const KindOption& option : kind->options) {
        const bool known =
            std::any_of(all.begin(), all.end(), [&](const OptionRule& r) { return r.name == option.name; });
        if (!known) all.push_back({option.name, option.takes_value});
      }
    }
    return all;
  }();
  return rules;
}

std::map<std::string, std::string, std::less<>> ExerciseOptionsOf(const CommandLine& line) {
  std::map<std::string, std::string, std::less<>> given;
  for (const OptionRule& rule : ExerciseOptionRules()) {
    if (const std::optional<std::string> value = line.Value(rule.name)) given.emplace(rule.name, *value);
    if (line.Has(rule.name)) given.emplace(rule.name, "");
  }
  return given;
}

const CommandGrammar kSolveGrammar{
    {kPrecision,
     kDirect,
     {"--force"},
     {"--help"},
     {"--output", true, CheckFileName},
     {"--tasks", true, CheckFileName},
     {"--output-dir", true, CheckFolderName}},
    [](const std::string& option) { return UnknownOption(option, "radix solve --help"); },
    ExerciseOptionRules};

const CommandGrammar kTaskLineGrammar{
    {kPrecision, kDirect},
    [](const std::string& option) { return "параметр " + option + " не может стоять в строке задач"; },
    ExerciseOptionRules};

}  // namespace radix
