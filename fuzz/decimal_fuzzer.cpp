// The decimal reader against a regular expression of the typed form and the
// exact value built from its digits; every value read must also have a sound
// text form.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "core/real.h"

using namespace radix;

namespace {

void Check(bool condition, const char* what, const std::string& word) {
  if (!condition) {
    fprintf(stderr, "property broken: %s, word \"%s\"\n", what, word.c_str());
    abort();
  }
}

// The typed form: sign, digits, a point with digits (required when there are
// no digits before it), an exponent with an optionally signed whole number.
const std::regex& DecimalForm() {
  static const std::regex form("[+-]?([0-9]+[.,]?[0-9]*|[.,][0-9]*)([eE]([+-]?)([0-9]+))?");
  return form;
}

bool ExponentInRange(const std::string& digits) {
  size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return true;
  std::string significant = digits.substr(first);
  return significant.size() <= 2 && std::stoi(significant) <= 63;
}

// The exact value of a word of the form, built from its digits and exponent.
Real ReferenceValue(const std::string& word, const std::smatch& match) {
  const std::string mantissa = match[1].str();
  const size_t point = mantissa.find_first_of(".,");
  int exponent = point == std::string::npos ? 0 : -static_cast<int>(mantissa.size() - point - 1);
  BigInt whole = 0;
  for (char ch : mantissa) {
    if (ch != '.' && ch != ',') whole = whole * 10 + (ch - '0');
  }
  if (match[4].matched) {
    int typed = 0;
    for (char ch : match[4].str()) typed = std::min(typed * 10 + (ch - '0'), 100);
    exponent += match[3].str() == "-" ? -typed : typed;
  }
  const Real value =
      exponent >= 0 ? Real(whole * IntegerPower(10, exponent)) : Real(whole, IntegerPower(10, -exponent));
  return word[0] == '-' ? Real(-value) : value;
}

void CheckText(const Real& value, int places, const std::string& word) {
  std::string text = RealToText(value, places);
  size_t point = text.find('.');
  std::string integer = text.substr(text[0] == '-', point == std::string::npos ? point : point - (text[0] == '-'));
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  auto digits = [](const std::string& part) { return part.find_first_not_of("0123456789") == std::string::npos; };
  Check(!integer.empty() && digits(integer) && (integer == "0" || integer[0] != '0') && digits(fraction) &&
            (places > 0) == (point != std::string::npos) && fraction.size() == static_cast<size_t>(places),
        "text form is a plain fixed-point number", word);
  Check((value < 0) == (text[0] == '-'), "text form has the sign of the value", word);
  Real back;
  Check(ParseDecimal(text, back), "text form reads back", word);
  const Real half(1, 2 * IntegerPower(10, places));
  const Real error = abs(back - value);
  Check(error < half || (error == half && abs(back) > abs(value)),
        "text form rounded at its last digit, halves away from zero", word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string word(reinterpret_cast<const char*>(data), size);
  std::smatch match;
  const bool form = std::regex_match(word, match, DecimalForm()) && ExponentInRange(match[4].str());
  Check(IsDecimalForm(word) == form, "the typed form", word);

  Real value = 0;
  const bool accepted = ParseDecimal(word, value);
  if (!form) {
    Check(!accepted, "only words of the form are read", word);
    return 0;
  }
  Check(accepted, "every word of the form is read", word);
  Check(value == ReferenceValue(word, match), "the exact value of the digits", word);
  CheckText(value, static_cast<int>(size % 9), word);
  return 0;
}
