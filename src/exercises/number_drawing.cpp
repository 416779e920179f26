#include "exercises/number_drawing.h"

#include <algorithm>

#include "core/digits.h"
#include "core/numeral.h"
#include "core/periodic_fraction.h"

namespace radix {

namespace {

constexpr int kMostPlaces = 4;
constexpr int kMostPeriod = 4;
constexpr int kMostQuotientDigits = 8;

// The exponent of the prime in the number.
int PowerOf(int prime, int number) {
  int power = 0;
  for (; number % prime == 0; number /= prime) ++power;
  return power;
}

// base^exponent modulo the modulus.
long long PowerModulo(long long base, int exponent, long long modulus) {
  long long power = 1 % modulus;
  for (int i = 0; i < exponent; ++i) power = power * base % modulus;
  return power;
}

// Every denominator 2^a * 5^b above 1, a and b at most four, that the test takes.
template <typename Test>
FractionSet Denominators(Test test) {
  FractionSet fractions;
  for (int twos = 1, a = 0; a <= kMostPlaces; ++a, twos *= 2) {
    for (int fives = 1, b = 0; b <= kMostPlaces; ++b, fives *= 5) {
      const int denominator = twos * fives;
      if (denominator > 1 && test(denominator)) fractions.denominators.push_back(denominator);
    }
  }
  return fractions;
}

// Whether the numerator has no factor in common with the denominator, 2^a * 5^b.
bool IsCoprime(int numerator, int denominator) {
  return (denominator % 2 != 0 || numerator % 2 != 0) && (denominator % 5 != 0 || numerator % 5 != 0);
}

// The count of the numerators from 1 below the denominator, 2^a * 5^b, with
// no factor in common with it.
int CoprimeCount(int denominator) {
  int count = denominator;
  if (denominator % 2 == 0) count -= count / 2;
  if (denominator % 5 == 0) count -= count / 5;
  return count;
}

}  // namespace

FractionSet EndingFractions(int base, int precision) {
  return Denominators([&](int denominator) {
    const int places = std::max(PowerOf(2, denominator), PowerOf(5, denominator));
    return PowerModulo(base, std::max(precision, places), denominator) == 0;
  });
}

FractionSet PeriodicFractions(int base) {
  return Denominators([&](int denominator) {
    int rest = denominator;
    for (int prime : {2, 5}) {
      while (base % prime == 0 && rest % prime == 0) rest /= prime;
    }
    if (rest == 1) return false;
    for (int period = 1; period <= kMostPeriod; ++period) {
      if (PowerModulo(base, period, rest) == 1) return true;
    }
    return false;
  });
}

Real DrawFraction(RandomDraw& draw, const FractionSet& fractions) {
  if (fractions.Empty()) return 0;
  int total = 0;
  for (int denominator : fractions.denominators) total += CoprimeCount(denominator);
  int index = static_cast<int>(draw.Below(total));
  for (int denominator : fractions.denominators) {
    for (int numerator = 1; numerator < denominator; ++numerator) {
      if (!IsCoprime(numerator, denominator)) continue;
      if (index-- == 0) return Real(numerator, denominator);
    }
  }
  return 0;
}

Real DrawDecimal(RandomDraw& draw, int low, int high, const FractionSet& fractions) {
  const int whole = draw.Between(low, high);
  return whole + DrawFraction(draw, fractions);
}

std::string DecimalText(const Real& value) { return NormalNumeral(RealToText(value, DecimalPlaces(value))); }

std::string DrawNumeral(RandomDraw& draw, int base, int integer_digits, int fraction_digits) {
  std::string numeral;
  for (int i = 0; i < integer_digits; ++i) numeral += DigitChar(static_cast<int8_t>(draw.Between(i == 0, base - 1)));
  if (fraction_digits > 0) numeral += '.';
  for (int i = 0; i < fraction_digits; ++i) {
    numeral += DigitChar(static_cast<int8_t>(draw.Between(i + 1 == fraction_digits, base - 1)));
  }
  return numeral;
}

std::string WholeNumeral(int base, long long value) {
  if (value == 0) return "0";
  std::string digits;
  for (long long rest = value < 0 ? -value : value; rest > 0; rest /= base) {
    digits.insert(digits.begin(), DigitChar(static_cast<int8_t>(rest % base)));
  }
  return value < 0 ? "-" + digits : digits;
}

bool HasLetterDigit(std::string_view numeral) {
  return std::any_of(numeral.begin(), numeral.end(), [](char ch) { return DigitValue(ch) >= 10; });
}

bool HasZeroDigit(std::string_view numeral) { return numeral.find('0') != std::string_view::npos; }

FractionDigits DigitsInBase(int base, const Real& value) {
  const PeriodicFraction fraction = FindPeriod(base, value);
  if (fraction.kind == FractionKind::kTooLong) return {kMostPeriodicDigits, kMostPeriodicDigits};
  const std::string& numeral = fraction.numeral;
  const int total = static_cast<int>(FractionLength(numeral));
  if (fraction.kind == FractionKind::kEnds) return {0, total};
  const int period = static_cast<int>(numeral.size() - numeral.find('(')) - 2;
  return {period, total - 2};
}

DrawnWords DrawDecimalPair(RandomDraw& draw, const Choices& choices, int low, int high) {
  const FractionSet fractions = EndingFractions(choices.base, choices.precision);
  const FractionSet none;
  for (;;) {
    const Real x = DrawDecimal(draw, low, high, draw.Chance(2, 3) ? fractions : none);
    const Real y = DrawDecimal(draw, low, high, draw.Chance(2, 3) ? fractions : none);
    if (x != y) return {DecimalText(x), DecimalText(y)};
  }
}

bool HasLetterAndZero(const DrawnWords& numerals) {
  const std::string both = numerals[0] + numerals[1];
  return HasLetterDigit(both) && HasZeroDigit(both);
}

DrawnWords DrawNumeralPair(RandomDraw& draw, int base, int low, int high, int most_fraction_digits) {
  for (;;) {
    DrawnWords pair;
    for (int i = 0; i < 2; ++i) {
      const int integer_digits = draw.Between(low, high) + (base == 2 ? 2 : 0);
      pair.push_back(DrawNumeral(draw, base, integer_digits, draw.Between(0, most_fraction_digits)));
    }
    if (pair[0] != pair[1] && (base <= 10 || HasLetterAndZero(pair))) return pair;
  }
}

bool IsGoodQuotient(int base, const Real& quotient) {
  const FractionDigits digits = DigitsInBase(base, quotient);
  return digits.period <= kMostPeriod && digits.total <= kMostQuotientDigits;
}

}  // namespace radix
