#include "ui/input_rules.h"

#include <algorithm>

#include "platform/line_input.h"
#include "ui/number_form.h"
#include "ui/prompt_messages.h"

namespace radix {

namespace {

// A word of the whole-number form that ParseWholeNumber still refuses: too long for 64 bits.
bool IsLongWholeNumber(std::string_view word) {
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.remove_prefix(1);
  std::string_view digits = "0123456789";
  if (!word.empty() && word[0] == '$') {
    word.remove_prefix(1);
    digits = "0123456789ABCDEFabcdef";
  }
  return !word.empty() && word.find_first_not_of(digits) == std::string_view::npos;
}

}  // namespace

BaseVerdict CheckBase(std::string_view word) {
  long long base = 0;
  if (!ParseWholeNumber(word, base) && !IsLongWholeNumber(word)) return {0, kNotANumber};
  if (base < kLowestBase || base > kHighestBase) return {0, kBaseOutOfRange};
  return {static_cast<int>(base), nullptr};
}

DecimalVerdict CheckDecimal(std::string_view word) {
  Real value = 0;
  if (!ParseDecimal(word, value)) return {0, kNotADecimal};
  if (DecimalPlaces(value) > kMostTypedPlaces) return {0, kTooManyPlaces};
  return {value, nullptr};
}

std::vector<std::string> CheckNumeral(std::string_view dos_text, int base) {
  return NumberRefusal(dos_text, static_cast<uint8_t>(base));
}

TypedNumber TypedNumeral(std::string_view dos_text) {
  TypedNumber typed{std::string(dos_text), std::string(dos_text)};
  std::replace(typed.numeral.begin(), typed.numeral.end(), ',', '.');
  return typed;
}

}  // namespace radix
