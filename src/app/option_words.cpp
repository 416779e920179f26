/*
 * Sorts command words into plain words, flags and options with values, and throws BadInput at the
 * first word that breaks the rules. Value then tells an option that was not given from one given
 * an empty value.
 */
#include "app/option_words.h"

#include "ui/word_arguments.h"

namespace radix {

std::optional<std::string> OptionWords::Value(const std::string& option) const {
  const auto found = values.find(option);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

OptionWords ReadOptionWords(const std::vector<std::string>& words, const std::set<std::string_view>& valued,
                            const std::set<std::string_view>& flags, std::string_view see_also) {
  OptionWords read;
  bool options_ended = false;
  for (size_t at = 0; at < words.size(); ++at) {
    const std::string& word = words[at];
    if (options_ended || !word.starts_with("--")) {
      read.plain.push_back(word);
      continue;
    }
    if (word == "--") {
      // From here on every word is plain, even one that begins with "--".
      options_ended = true;
      continue;
    }
    const size_t equals = word.find('=');
    // Without "=" the position is npos and the whole word is the name; "--a=b" gives "--a".
    const std::string option = word.substr(0, equals);
    const bool has_value = valued.contains(option);
    if (!has_value && !flags.contains(option)) {
      throw BadInput{"неизвестный параметр " + option + " (см. " + std::string(see_also) + ")"};
    }
    if (read.values.contains(option) || read.flags.contains(option)) {
      throw BadInput{"параметр " + option + " указан дважды"};
    }
    if (!has_value) {
      if (equals != std::string::npos) throw BadInput{"у параметра " + option + " не бывает значения"};
      read.flags.insert(option);
    } else if (equals != std::string::npos) {
      read.values[option] = word.substr(equals + 1);
    } else if (at + 1 < words.size() && !words[at + 1].starts_with("--")) {
      // Moves past the value so the loop does not read it as a plain word. A value that begins
      // with "--" is accepted only after "=".
      read.values[option] = words[++at];
    } else {
      throw BadInput{"у параметра " + option + " нет значения"};
    }
  }
  return read;
}

}  // namespace radix
