// The decimal reader against a regular expression of the typed form and
// strtod for the value; every value read must also have a sound text form.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "common/real.h"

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
  static const std::regex form("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]*)([eE][+-]?([0-9]+))?");
  return form;
}

bool ExponentInRange(const std::string& digits) {
  size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return true;
  std::string significant = digits.substr(first);
  return significant.size() <= 2 && std::stoi(significant) <= 63;
}

// The value strtod gives for a word of the form ("." alone and "+." read as 0).
double StrtodValue(std::string word, bool& overflow) {
  size_t point = word.find('.');
  if (point != std::string::npos) {
    bool digitBefore = point > 0 && word[point - 1] >= '0' && word[point - 1] <= '9';
    bool digitAfter = point + 1 < word.size() && word[point + 1] >= '0' && word[point + 1] <= '9';
    if (!digitBefore && !digitAfter) word.insert(point, "0");
  }
  errno = 0;
  double value = std::strtod(word.c_str(), nullptr);
  overflow = errno == ERANGE && std::isinf(value);
  return value;
}

void CheckText(double value, int places, const std::string& word) {
  std::string text = RealToText(value, places);
  size_t point = text.find('.');
  std::string integer = text.substr(text[0] == '-', point == std::string::npos ? point : point - (text[0] == '-'));
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  auto digits = [](const std::string& part) { return part.find_first_not_of("0123456789") == std::string::npos; };
  Check(!integer.empty() && digits(integer) && (integer == "0" || integer[0] != '0') && digits(fraction) &&
            (places > 0) == (point != std::string::npos) && fraction.size() == static_cast<size_t>(places),
        "text form is a plain fixed-point number", word);
  Check(std::signbit(value) == (text[0] == '-'), "text form has the sign of the value", word);
  double back = std::strtod(text.c_str(), nullptr);
  double magnitude = std::fabs(value);
  double tolerance = std::max(0.5 * std::pow(10.0, -places), 0.5e-10 * magnitude);
  Check(std::fabs(back - value) <= tolerance * (1 + 1e-9) + magnitude * 1e-15,
        "text form within half a unit of its last kept digit", word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string word(reinterpret_cast<const char*>(data), size);
  std::smatch match;
  const bool form = std::regex_match(word, match, DecimalForm()) && ExponentInRange(match[3].str());
  Check(IsDecimalForm(word) == form, "the typed form", word);

  Real value = 0;
  const bool accepted = ParseDecimal(word, value);
  if (!form) {
    Check(!accepted, "only words of the form are read", word);
    return 0;
  }
  bool overflow = false;
  const double expected = StrtodValue(word, overflow);
  Check(accepted == !overflow, "every word of the form is read unless it overflows", word);
  if (!accepted) return 0;
  const bool tiny = std::fabs(expected) < DBL_MIN;
  Check(value == expected || (tiny && value == 0), "value as strtod reads it", word);
  Check(std::signbit(value) == std::signbit(expected), "sign as strtod reads it", word);
  CheckText(value, static_cast<int>(size % 9), word);
  return 0;
}
