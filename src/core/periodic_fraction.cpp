#include "core/periodic_fraction.h"

#include <cstdint>
#include <map>

#include "core/code_pages.h"
#include "core/digits.h"
#include "core/text_sink.h"

namespace radix {

namespace {

char DigitOf(const BigInt& value) { return DigitChar(static_cast<int8_t>(value.convert_to<int>())); }

std::string IntegerDigits(int base, BigInt whole) {
  std::string digits;
  do {
    digits.insert(digits.begin(), DigitOf(whole % base));
    whole /= base;
  } while (whole != 0);
  return digits;
}

// A fraction ends in the base when every prime factor of its denominator
// divides the base.
bool EndsInBase(int base, BigInt denominator_of_fraction) {
  for (BigInt common = gcd(denominator_of_fraction, BigInt(base)); common != 1;
       common = gcd(denominator_of_fraction, common)) {
    denominator_of_fraction /= common;
  }
  return denominator_of_fraction == 1;
}

}  // namespace

// Long division of the fraction's numerator by its denominator: the digits
// repeat from the first remainder that comes back.
PeriodicFraction FindPeriod(int base, const Real& value) {
  const Real magnitude = abs(value);
  const BigInt whole = Trunc(magnitude);
  const BigInt denominator_of_fraction = denominator(magnitude);
  const bool ends = EndsInBase(base, denominator_of_fraction);
  BigInt remainder = numerator(magnitude) - whole * denominator_of_fraction;
  std::map<BigInt, int> place_of_remainder;
  std::string digits;
  while (remainder != 0 && !place_of_remainder.contains(remainder)) {
    if (!ends && static_cast<int>(digits.size()) == kMostPeriodicDigits) return {FractionKind::kTooLong, ""};
    if (!ends) place_of_remainder[remainder] = static_cast<int>(digits.size());
    remainder *= base;
    digits += DigitOf(remainder / denominator_of_fraction);
    remainder %= denominator_of_fraction;
  }
  std::string numeral = value < 0 ? "-" : "";
  numeral += IntegerDigits(base, whole);
  if (ends) return {FractionKind::kEnds, digits.empty() ? numeral : numeral + "." + digits};
  const int period_start = place_of_remainder[remainder];
  numeral += "." + digits.substr(0, period_start) + "(" + digits.substr(period_start) + ")";
  return {FractionKind::kPeriodic, numeral};
}

void WritePeriodLine(std::string_view given, const PeriodicFraction& fraction, TextSink& steps) {
  if (fraction.kind == FractionKind::kPeriodic) {
    steps.WriteLine(FileText("дробь периодическая: ") + std::string(given) + " = " + fraction.numeral);
  } else if (fraction.kind == FractionKind::kTooLong) {
    steps.WriteLine(FileText("дробь периодическая, период длиннее ") + std::to_string(kMostPeriodicDigits) +
                    FileText(" цифр"));
  }
}

}  // namespace radix
