/*
 * Judges a typed word and gives back either its value or the text of a refusal; asking again is
 * left to the caller. CheckDecimal scans the form first, to name the exact fault, and parses only
 * a word that passed, while CheckBase parses first and sorts the failures afterwards. A numeral
 * takes two calls: TypedNumeral checks nothing, so CheckNumeral has to come before it and find no
 * fault.
 */
#include "ui/input_rules.h"

#include <algorithm>
#include <utility>

#include "core/code_pages.h"
#include "platform/line_input.h"
#include "ui/number_form.h"
#include "ui/prompt_messages.h"

namespace radix {

namespace {

// A word of the whole-number form that ParseWholeNumber still refuses: too long for 64 bits.
bool IsLongWholeNumber(std::string_view word) {
  // The sign goes first, then "$" widens the digits: -$FF has the form, a lone "$" or "+" has not.
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.remove_prefix(1);
  std::string_view digits = "0123456789";
  if (!word.empty() && word[0] == '$') {
    word.remove_prefix(1);
    digits = "0123456789ABCDEFabcdef";
  }
  return !word.empty() && word.find_first_not_of(digits) == std::string_view::npos;
}

bool IsDecimalDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// Why the word is not of a decimal's form, in the words of the number
// prompts; empty when it is of that form.
std::string DecimalFormRefusal(std::string_view word) {
  bool mantissa_digit = false;
  bool point = false;
  bool exponent = false;
  char32_t previous = 0;
  for (size_t pos = 0; pos < word.size();) {
    const size_t start = pos;
    const char32_t ch = DecodeUtf8(word, pos);
    const std::string typed(word.substr(start, pos - start));
    // The exponent needs a digit before it and may start once, so the e of "e5" or ".e5" is
    // refused as a stray character.
    const bool exponent_may_start = mantissa_digit && !exponent;
    if (ch == U' ') return "ОШИБКА, в числе не может быть пробела";
    if (IsDecimalDigit(ch)) {
      if (!exponent) mantissa_digit = true;
    } else if ((ch == U'.' || ch == U',') && !exponent) {
      if (point) return "ОШИБКА, в числе может быть только одна точка или запятая";
      point = true;
    } else if ((ch == U'e' || ch == U'E') && exponent_may_start) {
      exponent = true;
    } else if ((ch == U'е' || ch == U'Е') && exponent_may_start) {
      return "ОШИБКА, в числе русская буква " + typed + ", а нужна латинская " + (ch == U'е' ? "e" : "E");
    } else if (!((ch == U'+' || ch == U'-') && (start == 0 || previous == U'e' || previous == U'E'))) {
      // A sign passes at the start or right after the exponent's e: "1e-3" is good, while "5-" and
      // the second sign of "1e+-3" end here. So does the point of "1e3.5".
      return "ОШИБКА, в числе не может быть символа " + typed;
    }
    previous = ch;
  }
  if (!mantissa_digit) return "ОШИБКА, в числе нет ни одной цифры";
  return {};
}

}  // namespace

BaseVerdict CheckBase(std::string_view word) {
  long long base = 0;
  // A whole number too long for 64 bits goes on with base at 0, and the range check refuses it.
  if (!ParseWholeNumber(word, base) && !IsLongWholeNumber(word)) return {0, kNotANumber};
  if (base < kLowestBase || base > kHighestBase) return {0, kBaseOutOfRange};
  return {static_cast<int>(base), nullptr};
}

DecimalVerdict CheckDecimal(std::string_view word) {
  if (std::string refusal = DecimalFormRefusal(word); !refusal.empty()) return {0, std::move(refusal)};
  Real value = 0;
  // The scan asks for no digit after the e, so "1e" gets this far and is refused by the parser.
  if (!ParseDecimal(word, value)) return {0, kNotADecimal};
  // Places are counted on the value and not on the word: "1e-21" has no point, yet 21 places.
  if (DecimalPlaces(value) > kMostTypedPlaces) return {0, kTooManyPlaces};
  return {value, {}};
}

std::vector<std::string> CheckNumeral(std::string_view dos_text, int base) {
  return NumberRefusal(dos_text, static_cast<uint8_t>(base));
}

TypedNumber TypedNumeral(std::string_view dos_text) {
  TypedNumber typed{std::string(dos_text), std::string(dos_text)};
  // Only numeral changes: "1,01" stays so in text and becomes "1.01" here.
  std::replace(typed.numeral.begin(), typed.numeral.end(), ',', '.');
  return typed;
}

}  // namespace radix
