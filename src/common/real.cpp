#include "common/real.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSignificantDigits = 11;
constexpr int kMostPlaces = 11;
// A double's exact decimal expansion never has more significant digits than this.
constexpr int kExactDigits = 1100;
constexpr int kMostExponent = 63;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The exact decimal digits of a finite, non-negative x, most significant
// first, and the power of ten of the first of them.
void ExactDigits(Real x, std::string& digits, int& exponent) {
  char buffer[kExactDigits + 16];
  std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, kExactDigits);
  std::string text(buffer, result.ptr);
  size_t e = text.find('e');
  digits = text.substr(0, 1) + text.substr(2, e - 2);
  exponent = std::atoi(text.c_str() + e + 1);
}

// Adds one in the last place of digits; a carry out of the first digit puts a
// "1" in front and raises exponent.
void RoundUp(std::string& digits, int& exponent) {
  int i = static_cast<int>(digits.size()) - 1;
  while (i >= 0 && digits[i] == '9') digits[i--] = '0';
  if (i >= 0) {
    ++digits[i];
  } else {
    digits.insert(digits.begin(), '1');
    ++exponent;
  }
}

// A word of the typed decimal form taken apart: the mantissa as digits with
// at most one point (never empty of digits), and the power of ten.
struct DecimalWord {
  bool negative = false;
  std::string mantissa;
  int exponent = 0;
};

bool ReadDecimalWord(std::string_view word, DecimalWord& parts) {
  size_t pos = 0;
  auto at = [&](char a, char b) { return pos < word.size() && (word[pos] == a || word[pos] == b); };
  auto at_digit = [&] { return pos < word.size() && IsDigit(word[pos]); };
  if (at('+', '-')) parts.negative = word[pos++] == '-';

  size_t digit_count = 0;
  for (; at_digit(); ++digit_count) parts.mantissa += word[pos++];
  bool point = at('.', '.');
  if (point) {
    parts.mantissa += word[pos++];
    for (; at_digit(); ++digit_count) parts.mantissa += word[pos++];
  }
  if (!point && digit_count == 0) return false;
  if (digit_count == 0) parts.mantissa = "0";

  if (at('E', 'e')) {
    ++pos;
    bool exponent_negative = false;
    if (at('+', '-')) exponent_negative = word[pos++] == '-';
    if (!at_digit()) return false;
    for (; at_digit(); ++pos) {
      parts.exponent = parts.exponent * 10 + (word[pos] - '0');
      if (parts.exponent > kMostExponent) return false;
    }
    if (exponent_negative) parts.exponent = -parts.exponent;
  }
  return pos == word.size();
}

}  // namespace

Real Int(Real x) { return std::trunc(x); }
Real Frac(Real x) { return x - std::trunc(x); }
long long Trunc(Real x) { return static_cast<long long>(std::trunc(x)); }
long long Round(Real x) { return std::llround(x); }
Real Exp(Real x) { return std::exp(x); }
Real Ln(Real x) { return std::log(x); }

std::string RealToText(Real x, int digits) {
  if (std::isnan(x)) return "NaN";
  std::string text = std::signbit(x) ? "-" : "";
  if (std::isinf(x)) return text + "Inf";
  int places = std::clamp(digits, 0, kMostPlaces);

  std::string exact;
  int exponent = 0;
  ExactDigits(std::fabs(x), exact, exponent);
  // The digit of weight 10^-places is the last one kept, unless that passes
  // the significant digits the form allows.
  int keep = std::min(exponent + places + 1, kSignificantDigits);
  std::string kept;
  if (keep >= 0) {
    kept = exact.substr(0, keep);
    if (exact[keep] >= '5') RoundUp(kept, exponent);
  }

  // The digit of weight 10^w, "0" beyond the kept ones.
  auto digit_of_weight = [&](int w) {
    int index = exponent - w;
    return index >= 0 && index < static_cast<int>(kept.size()) ? kept[index] : '0';
  };
  for (int w = std::max(exponent, 0); w >= 0; --w) text += digit_of_weight(w);
  if (places > 0) {
    text += '.';
    for (int w = -1; w >= -places; --w) text += digit_of_weight(w);
  }
  return text;
}

bool ParseDecimal(std::string_view word, Real& value) {
  DecimalWord parts;
  if (!ReadDecimalWord(word, parts)) return false;
  std::string number = parts.mantissa + "e" + std::to_string(parts.exponent);
  Real magnitude = 0;
  std::from_chars_result result = std::from_chars(number.data(), number.data() + number.size(), magnitude);
  if (result.ec == std::errc::result_out_of_range) {
    // With an exponent of at most 63 either way, only a mantissa of 1 or more can
    // overflow and only one below 1 can underflow; the latter reads as zero.
    Real mantissa_value = 0;
    std::from_chars(parts.mantissa.data(), parts.mantissa.data() + parts.mantissa.size(), mantissa_value);
    if (mantissa_value >= 1) return false;
    magnitude = 0;
  } else if (result.ec != std::errc()) {
    return false;
  }
  value = parts.negative ? -magnitude : magnitude;
  return true;
}

bool IsDecimalForm(std::string_view word) {
  DecimalWord parts;
  return ReadDecimalWord(word, parts);
}
