// The two general conversions with their steps written to a sink: any numeral to decimal, and any value that fits the
// ladder to any base. The steps never hold "inf" or "nan"; on plain input the results have the exact values a direct
// computation in whole numbers gives.
//
// Input: a byte for the base, a byte for Precision, a mode byte, then the
// numeral (mode 0 and 1) or eight bytes of a whole number m and a byte k for
// the value m / 10^k (mode 2).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/convert_from_decimal.h"
#include "core/convert_to_decimal.h"
#include "core/digits.h"
#include "core/real.h"
#include "core/text_sink.h"
#include "ui/settings.h"

using namespace radix;

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "property broken: %s\n", what);
    abort();
  }
}

void CheckSteps(const StringSink& steps) {
  for (std::string line : steps.Lines()) {
    for (char& ch : line) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    Check(line.find("inf") == std::string::npos && line.find("nan") == std::string::npos, "no inf or nan in the steps");
  }
}

// A plain numeral from the bytes: "-" only in front, at most one ".", digits of the base.
std::string PlainNumeral(const std::string& bytes, uint8_t base) {
  std::string numeral;
  bool point = false;
  for (char ch : bytes) {
    if (ch == '-' && numeral.empty()) {
      numeral += ch;
    } else if (ch == '.' && !point) {
      numeral += ch;
      point = true;
    } else {
      numeral += DigitChar(static_cast<int8_t>(static_cast<uint8_t>(ch) % base));
    }
  }
  return numeral;
}

// The value of a plain numeral as whole numbers: digits / base^places.
struct Fraction {
  BigInt digits = 0;
  int places = 0;
};

Fraction PlainValue(const std::string& numeral, uint8_t base) {
  Fraction value;
  bool point = false;
  for (char ch : numeral) {
    if (ch == '.') point = true;
    if (ch == '.' || ch == '-') continue;
    value.digits = value.digits * base + DigitValue(ch);
    if (point) ++value.places;
  }
  if (!numeral.empty() && numeral[0] == '-') value.digits = -value.digits;
  return value;
}

Real ValueOf(const Fraction& fraction, uint8_t base) {
  return Real(fraction.digits, IntegerPower(base, fraction.places));
}

void CheckToDecimal(uint8_t base, const std::string& numeral, int precision, bool plain) {
  StringSink steps;
  const Real value = ConvertToDecimal(base, numeral, precision, steps);
  CheckSteps(steps);
  if (!plain) return;
  Check(value == ValueOf(PlainValue(numeral, base), base), "the exact value of the numeral");
}

void CheckFromDecimal(uint8_t base, const Real& value, int precision) {
  if (value == 0) return;
  StringSink steps;
  const std::string digits = ConvertFromDecimal(base, value, precision, steps);
  CheckSteps(steps);
  const bool negative = !digits.empty() && digits[0] == '-';
  Check(negative == (value < 0 && digits != "0"), "the sign of the value, none on a zero");
  size_t point = digits.find('.');
  std::string integer = digits.substr(negative ? 1 : 0, point == std::string::npos ? point : point - negative);
  std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
  Check(!integer.empty() && (integer == "0" || integer[0] != '0'), "integer digits without leading zeros");
  const int limit = precision == 0 ? 0 : FractionDigitLimit(base, precision);
  Check(static_cast<int>(fraction.size()) <= limit, "at most the fraction digits of the base");
  for (char ch : integer + fraction) {
    Check(((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')) && DigitValue(ch) < base, "digits of the base");
  }
  Check(fraction.empty() || fraction.back() != '0', "no trailing zero in the fraction");
  // Read back, the numeral is the value cut towards zero: less than one unit
  // of the last place the limit allows short of it.
  const Fraction read = PlainValue(integer + (point == std::string::npos ? "" : "." + fraction), base);
  const Real shortfall = abs(value) - ValueOf(read, base);
  Check(shortfall >= 0, "the numeral is not larger than the value");
  Check(shortfall < Real(1, IntegerPower(base, limit)), "less than one unit of the last place short");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const uint8_t base = static_cast<uint8_t>(2 + data[0] % 15);
  SettingsRecord settings = kDefaultSettings;
  settings.precision = data[1];
  const int precision = EffectivePrecision(settings);
  const std::string rest(reinterpret_cast<const char*>(data + 3), std::min<size_t>(size - 3, 255));
  switch (data[2] % 3) {
    case 0:
      if (!rest.empty()) CheckToDecimal(base, rest, precision, false);
      break;
    case 1:
      if (!rest.empty()) CheckToDecimal(base, PlainNumeral(rest, base), precision, true);
      break;
    case 2: {
      int64_t whole = 0;
      if (rest.size() < sizeof whole + 1) break;
      std::memcpy(&whole, rest.data(), sizeof whole);
      CheckFromDecimal(base, Real(whole, IntegerPower(10, static_cast<uint8_t>(rest[sizeof whole]) % 19)), precision);
      break;
    }
  }
  return 0;
}
