// The two general conversions as sub-steps (their steps go to tempfile.tmp):
// any numeral to decimal, and any value that fits the ladder to any base. The
// steps never hold "inf" or "nan"; on plain input the results have the values
// a direct computation gives.
//
// Input: a byte for the base, a byte for Precision, a mode byte, then the
// numeral (mode 0 and 1) or the eight bytes of a double (mode 2).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "common/digits.h"
#include "common/real.h"
#include "convert/convert_from_decimal.h"
#include "convert/convert_to_decimal.h"
#include "platform/program_exit.h"
#include "platform/test_console.h"
#include "scratch_directory.h"
#include "settings/settings.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "property broken: %s\n", what);
    abort();
  }
}

void CheckSteps() {
  std::ifstream in("tempfile.tmp", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string steps = bytes.str();
  for (char& ch : steps) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  Check(steps.find("inf") == std::string::npos && steps.find("nan") == std::string::npos,
        "no inf or nan in the steps");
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

// The value of a plain numeral, in long double.
long double PlainValue(const std::string& numeral, uint8_t base) {
  bool negative = !numeral.empty() && numeral[0] == '-';
  std::string digits = numeral.substr(negative ? 1 : 0);
  size_t point = digits.find('.');
  std::string integer = digits.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
  long double value = 0;
  for (char ch : integer) value = value * base + DigitValue(ch);
  long double weight = 1;
  for (char ch : fraction) {
    weight /= base;
    value += DigitValue(ch) * weight;
  }
  return negative ? -value : value;
}

void CheckToDecimal(uint8_t base, const std::string& numeral, bool plain) {
  Real value = 0;
  ConvertToDecimal(base, numeral, value, false);
  Check(std::isfinite(value), "a finite value");
  CheckSteps();
  if (!plain) return;
  const int places = EffectivePrecision();
  long double expected = PlainValue(numeral, base);
  long double raised = std::pow(10.0L, -(places + 1));
  expected += numeral[0] == '-' ? -raised : raised;
  Check(std::fabs(value - expected) <= 1e-12L * std::fabs(expected) + 1e-15L, "the value of the numeral");
}

void CheckFromDecimal(uint8_t base, Real value) {
  if (!std::isfinite(value) || value == 0 || !FitsLadder(value)) return;
  std::string digits;
  ConvertFromDecimal(base, value, digits, false);
  CheckSteps();
  const bool negative = !digits.empty() && digits[0] == '-';
  Check(negative == (value < 0), "the sign of the value");
  size_t point = digits.find('.');
  std::string integer = digits.substr(negative ? 1 : 0, point == std::string::npos ? point : point - negative);
  std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
  Check(!integer.empty() && (integer == "0" || integer[0] != '0'), "integer digits without leading zeros");
  Check(static_cast<int>(fraction.size()) <= FractionDigitLimit(base), "at most the fraction digits of the base");
  for (char ch : integer + fraction) {
    Check(((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')) && DigitValue(ch) < base, "digits of the base");
  }
  // Read back, the numeral lies below the value by less than one unit of its
  // last digit or the negligible rest of 10^-Precision, give or take the guard
  // of the ladder and the rounding of a double.
  long double read = 0;
  for (char ch : integer) read = read * base + DigitValue(ch);
  long double weight = 1;
  for (char ch : fraction) {
    weight /= base;
    read += DigitValue(ch) * weight;
  }
  const long double magnitude = std::fabs(static_cast<long double>(value));
  const int places = EffectivePrecision();
  const long double tolerance = weight + std::pow(10.0L, -places) + 2 * std::pow(10.0L, -(places + 1)) +
                                4e-16L * magnitude;
  Check(std::fabs(read - magnitude) <= tolerance, "the numeral has the value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  EnterScratchDirectory();
  WriteScratchFile("tempfile.tmp", data, 0);
  TestConsole console;  // a sub-step asks nothing: no keys
  SetConsole(&console);
  SetDefaultSettings();
  const uint8_t base = static_cast<uint8_t>(2 + data[0] % 15);
  Settings.Precision = data[1];
  const std::string rest(reinterpret_cast<const char*>(data + 3), std::min<size_t>(size - 3, 255));
  switch (data[2] % 3) {
    case 0:
      if (!rest.empty()) CheckToDecimal(base, rest, false);
      break;
    case 1:
      if (!rest.empty()) CheckToDecimal(base, PlainNumeral(rest, base), true);
      break;
    case 2: {
      Real value = 0;
      if (rest.size() < sizeof value) break;
      std::memcpy(&value, rest.data(), sizeof value);
      CheckFromDecimal(base, value);
      break;
    }
  }
  SetConsole(nullptr);
  return 0;
}
