#include "app/command_line.h"

#include "ui/word_arguments.h"

namespace radix {

namespace {

bool IsBlank(std::string_view value) { return value.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

// The option's value: after "=" in the same word, or the next word unless
// that is an option itself.
std::string OptionValue(const std::string& option, const std::optional<std::string>& inline_value,
                        const std::vector<std::string>& words, size_t& at) {
  if (inline_value) return *inline_value;
  if (at + 1 >= words.size() || words[at + 1].starts_with("--")) {
    throw BadInput{"у параметра " + option + " нет значения"};
  }
  return words[++at];
}

// Reads the option words[at] (and its value, moving at past it).
void ReadOption(const std::vector<std::string>& words, size_t& at, const CommandGrammar& grammar, CommandLine& line) {
  const std::string& word = words[at];
  const size_t equals = word.find('=');
  const std::string option = word.substr(0, equals);
  std::optional<std::string> inline_value;
  if (equals != std::string::npos) inline_value = word.substr(equals + 1);
  const OptionRule* rule = grammar.Find(option);
  if (!rule) throw BadInput{grammar.unknown(option)};
  std::optional<std::string> value;
  if (rule->takes_value) {
    value = OptionValue(option, inline_value, words, at);
    if (rule->check) rule->check(*value);
  } else if (inline_value) {
    throw BadInput{"у параметра " + option + " не бывает значения"};
  }
  if (line.values.contains(option) || line.flags.contains(option)) {
    throw BadInput{"параметр " + option + " указан дважды"};
  }
  if (value) {
    line.values.emplace(option, std::move(*value));
  } else {
    line.flags.insert(option);
  }
}

}  // namespace

void CheckFolderName(std::string_view value) {
  if (IsBlank(value)) throw BadInput{"ОШИБКА, пустое имя каталога"};
}

void CheckFileName(std::string_view value) {
  if (IsBlank(value)) throw BadInput{"ОШИБКА, пустое имя файла"};
}

const OptionRule* CommandGrammar::Find(std::string_view option) const {
  for (const OptionRule& rule : options) {
    if (rule.name == option) return &rule;
  }
  return more ? more(option) : nullptr;
}

std::string UnknownOption(const std::string& option, std::string_view help) {
  return "неизвестный параметр " + option + " (см. " + std::string(help) + ")";
}

std::optional<std::string> CommandLine::Value(std::string_view option) const {
  const auto found = values.find(option);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

CommandLine ParseCommandLine(const std::vector<std::string>& words, const CommandGrammar& grammar) {
  CommandLine line;
  bool options_ended = false;
  for (size_t at = 0; at < words.size(); ++at) {
    const std::string& word = words[at];
    if (options_ended || !word.starts_with("--")) {
      line.words.push_back(word);
    } else if (word == "--") {
      options_ended = true;
    } else {
      ReadOption(words, at, grammar, line);
    }
  }
  return line;
}

}  // namespace radix
