// The words of the teacher's commands (`radix variants`, `radix check`):
// options of two dashes anywhere, each at most once, with a value as the next
// word or after "=" ("--seed 5", "--seed=5"); "--" ends them; every other
// word, one of a single "-" in front included (-5.25), is a plain word.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct OptionWords {
  std::map<std::string, std::string> values;  // "--seed" -> "5"
  std::set<std::string> flags;                // "--force"
  std::vector<std::string> plain;

  std::optional<std::string> Value(const std::string& option) const;
  bool Has(const std::string& option) const { return flags.contains(option); }
};

// valued and flags name the options the command has; any other one, one given
// twice and one without its value throw BadInput (see_also ends the message
// on an unknown one: "radix variants --help").
OptionWords ReadOptionWords(const std::vector<std::string>& words, const std::set<std::string_view>& valued,
                            const std::set<std::string_view>& flags, std::string_view see_also);

}  // namespace radix
