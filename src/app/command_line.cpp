#include "app/command_line.h"

#include "ui/word_arguments.h"

namespace radix {

namespace {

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

template <typename T>
void SetOnce(std::optional<T>& field, const std::string& option, T value) {
  if (field) throw BadInput{"параметр " + option + " указан дважды"};
  field = std::move(value);
}

void SetFlag(bool& flag, const std::string& option, const std::optional<std::string>& inline_value) {
  if (inline_value) throw BadInput{"у параметра " + option + " не бывает значения"};
  flag = true;
}

bool AllowedOnTaskLine(const std::string& option) { return option == "--precision" || option == "--direct"; }

// Reads the option words[at] (and its value, moving at past it).
void ReadOption(const std::vector<std::string>& words, size_t& at, OptionSet allowed, SolveOptions& options) {
  const std::string& word = words[at];
  const size_t equals = word.find('=');
  const std::string option = word.substr(0, equals);
  std::optional<std::string> inline_value;
  if (equals != std::string::npos) inline_value = word.substr(equals + 1);
  if (allowed == OptionSet::kTaskLine && !AllowedOnTaskLine(option)) {
    throw BadInput{"параметр " + option + " не может стоять в строке задач"};
  }
  if (option == "--precision") {
    SetOnce(options.precision, option, PrecisionArgument(OptionValue(option, inline_value, words, at)));
  } else if (option == "--direct") {
    SetFlag(options.direct, option, inline_value);
  } else if (option == "--force") {
    SetFlag(options.force, option, inline_value);
  } else if (option == "--help") {
    SetFlag(options.help, option, inline_value);
  } else if (option == "--output") {
    SetOnce(options.output, option, OptionValue(option, inline_value, words, at));
  } else if (option == "--tasks") {
    SetOnce(options.tasks, option, OptionValue(option, inline_value, words, at));
  } else if (option == "--output-dir") {
    SetOnce(options.output_dir, option, OptionValue(option, inline_value, words, at));
  } else {
    throw BadInput{"неизвестный параметр " + option + " (см. radix solve --help)"};
  }
}

}  // namespace

SolveCommandLine ParseSolveWords(const std::vector<std::string>& words, OptionSet allowed) {
  SolveCommandLine command_line;
  bool options_ended = false;
  for (size_t at = 0; at < words.size(); ++at) {
    const std::string& word = words[at];
    if (options_ended || !word.starts_with("--")) {
      command_line.words.push_back(word);
    } else if (word == "--") {
      options_ended = true;
    } else {
      ReadOption(words, at, allowed, command_line.options);
    }
  }
  return command_line;
}

}  // namespace radix
