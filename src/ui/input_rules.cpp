#include "ui/input_rules.h"

#include <algorithm>

#include "core/convert_from_decimal.h"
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

DecimalVerdict CheckLadderDecimal(std::string_view word, int precision) {
  Real typed = 0;
  if (!ParseDecimal(word, typed)) return {0, kNotADecimal};
  const Real value = CutToPrecision(typed, precision);
  if (!FitsLadder(value)) return {0, kTooLargeForLadder};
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

Real CutToPrecision(const Real& value, int precision) {
  const Real power(IntegerPower(10, precision));
  return Int(value * power) / power;
}

}  // namespace radix
