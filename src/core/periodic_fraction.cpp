#include "core/periodic_fraction.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "core/code_pages.h"
#include "core/digits.h"
#include "core/page_width.h"
#include "core/text_sink.h"

namespace radix {

namespace {

char DigitOf(const BigInt& value) { return DigitChar(static_cast<int8_t>(value.ToInt())); }

std::string IntegerDigits(int base, BigInt whole) {
  std::string reversed;
  do {
    reversed += DigitOf(whole % base);
    whole /= base;
  } while (whole != 0);
  return {reversed.rbegin(), reversed.rend()};
}

// How many digits of a fraction in lowest terms with this denominator stand
// before its period (all of them when it ends in the base): each division of
// the denominator by its greatest common divisor with the base is one more.
// Gives what is left of the denominator, 1 when the fraction ends.
// The common divisor is that of the base and the denominator's remainder by
// it, small numbers both.
BigInt DropBaseFactors(int base, BigInt denominator_of_fraction, int& places) {
  places = 0;
  for (int common = std::gcd(base, (denominator_of_fraction % base).ToInt()); common != 1;
       common = std::gcd(base, (denominator_of_fraction % base).ToInt())) {
    denominator_of_fraction /= common;
    ++places;
  }
  return denominator_of_fraction;
}

// The long division of a fraction, one digit at a time.
struct FractionDigits {
  void Next() {
    BigInt digit;
    DivideWithRemainder(remainder * base, denominator_of_fraction, digit, remainder);
    digits += DigitOf(digit);
  }
  int Count() const { return static_cast<int>(digits.size()); }

  int base;
  BigInt denominator_of_fraction;
  BigInt remainder;
  std::string digits;
};

}  // namespace

// Long division of the fraction's numerator by its denominator. The digits
// before the period are as many as DropBaseFactors counts; from there the
// remainders repeat, so the period ends where its first remainder comes back.
PeriodicFraction FindPeriod(int base, const Real& value) {
  const Real magnitude = abs(value);
  const BigInt whole = Trunc(magnitude);
  FractionDigits division{base, denominator(magnitude), numerator(magnitude) - whole * denominator(magnitude), ""};
  int before_period = 0;
  const bool ends = DropBaseFactors(base, division.denominator_of_fraction, before_period) == 1;
  std::string numeral = value < 0 ? "-" : "";
  numeral += IntegerDigits(base, whole);
  while (division.Count() < before_period && division.remainder != 0) {
    if (!ends && division.Count() == kMostPeriodicDigits) return {FractionKind::kTooLong, ""};
    division.Next();
  }
  if (ends) return {FractionKind::kEnds, division.digits.empty() ? numeral : numeral + "." + division.digits};
  const BigInt period_start = division.remainder;
  do {
    if (division.Count() == kMostPeriodicDigits) return {FractionKind::kTooLong, ""};
    division.Next();
  } while (division.remainder != period_start);
  const std::string& digits = division.digits;
  numeral += "." + digits.substr(0, before_period) + "(" + digits.substr(before_period) + ")";
  return {FractionKind::kPeriodic, numeral};
}

std::optional<int> DigitsThroughPeriod(int base, const Real& value, int precision) {
  const PeriodicFraction fraction = FindPeriod(base, value);
  if (fraction.kind == FractionKind::kTooLong) return std::nullopt;
  const size_t point = fraction.numeral.find('.');
  if (point == std::string::npos) return 0;
  const int digits = static_cast<int>(fraction.numeral.size() - point - 1);
  if (fraction.kind == FractionKind::kEnds)
    return digits <= kMostPeriodicDigits ? std::optional<int>(digits) : std::nullopt;
  return std::max(digits - 2, precision);  // the brackets of the period are no digits
}

void WritePeriodLine(std::string_view given, const PeriodicFraction& fraction, TextSink& steps) {
  if (fraction.kind == FractionKind::kPeriodic) {
    WriteWithin(FileText("дробь периодическая: ") + std::string(given) + " =", fraction.numeral, steps);
  } else if (fraction.kind == FractionKind::kTooLong) {
    steps.WriteLine(FileText("дробь периодическая, период длиннее ") + std::to_string(kMostPeriodicDigits) +
                    FileText(" цифр"));
  }
}

}  // namespace radix
