// What a face settles before an exercise asks, parses or draws its numbers:
// the precision, and the choices that a menu item, the words of a kind of
// task or the command line's --direct fix.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/compare_across_bases.h"
#include "core/machine_codes.h"
#include "core/real.h"
#include "core/text_coding.h"
#include "core/text_size.h"

namespace radix {

// An option of the exercise's own as the command line or a task line gives
// it: "--multiple-of" with "14", or a flag ("--greatest") with no value.
struct GivenOption {
  std::string_view name;
  std::string_view value;
};

struct Choices {
  int precision = kDefaultPrecision;  // the setting, or --precision
  int base = 10;                      // of a kind of task that names its base
  bool periodic = false;              // a conversion to the base whose fraction does not end
  bool direct = false;                // the arithmetic on numerals of the base, not by way of decimal
  CodeTable table = CodeTable::kDos;
  BinaryCodeKind code_kind = BinaryCodeKind::kDirect;
  int count = 2;  // how many numbers a task across bases gives
  Extreme extreme = Extreme::kLargest;
  TextEncoding encoding = TextEncoding::kUtf8;
  bool second_unknown = false;                // a task of two unknown digits, x and y
  std::span<const GivenOption> options = {};  // the exercise's own options given, for its Parse
};

// The value of the exercise's own option given, none when it is not given.
inline std::optional<std::string_view> GivenValue(const Choices& choices, std::string_view name) {
  for (const GivenOption& option : choices.options) {
    if (option.name == name) return option.value;
  }
  return std::nullopt;
}
inline bool IsGiven(const Choices& choices, std::string_view name) { return GivenValue(choices, name).has_value(); }

// The words after the exercise's command word.
using Arguments = std::span<const std::string>;

// The words of a task that an exercise's Draw gives: those that its Parse
// takes after the words of the kind's choices (the numbers, or the text).
using DrawnWords = std::vector<std::string>;

}  // namespace radix
