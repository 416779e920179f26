// The words of the commands (radix solve, check, variants and show), one
// grammar for all: options start with two dashes and may stand anywhere, each
// at most once, with its value as the next word or after "=" ("--seed 5",
// "--seed=5"); "--" ends them, and any other word (one that starts with a
// single "-" included: -5.25, -FF) is a plain word.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct OptionRule {
  std::string_view name;  // "--seed"
  bool takes_value = false;
  // Refuses a bad value as soon as it is read (throws BadInput); without it
  // the command looks at the value itself.
  void (*check)(std::string_view value) = nullptr;
};

// The options of a command, and the refusal of any other one; more finds
// the options that the command takes beyond its own list (those of the
// exercises), nullptr for none.
struct CommandGrammar {
  std::vector<OptionRule> options;
  std::string (*unknown)(const std::string& option);
  const OptionRule* (*more)(std::string_view option) = nullptr;

  const OptionRule* Find(std::string_view option) const;
};

// The checks of the options that name a folder or a file: an empty or blank
// name is refused ("ОШИБКА, пустое имя каталога", "... файла"), so that
// --output-dir "$D" with D unset never means the root folder or the current one.
void CheckFolderName(std::string_view value);
void CheckFileName(std::string_view value);

// "неизвестный параметр <option> (см. <help>)".
std::string UnknownOption(const std::string& option, std::string_view help);

struct CommandLine {
  std::map<std::string, std::string, std::less<>> values;  // "--seed" -> "5"
  std::set<std::string, std::less<>> flags;                // "--force"
  std::vector<std::string> words;                          // the plain words

  std::optional<std::string> Value(std::string_view option) const;
  bool Has(std::string_view flag) const { return flags.contains(flag); }
};

// Reads the words by the grammar. An option it does not hold, a value missing
// or given to an option without one, a value its rule refuses and an option
// given twice throw BadInput, the first fault in the words' order.
CommandLine ParseCommandLine(const std::vector<std::string>& words, const CommandGrammar& grammar);

}  // namespace radix
