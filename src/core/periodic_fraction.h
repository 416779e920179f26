// The periodic form of an exact value in a base: the digits before the period
// and the period in brackets, 0.0(0011) for 0.1 in base 2, 0.(3) for 1 / 3.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/real.h"

namespace radix {

class TextSink;

// The most digits after the point, before the period and in it together, that
// the periodic form is written with.
inline constexpr int kMostPeriodicDigits = 60;

enum class FractionKind {
  kEnds,      // the fraction ends in the base: numeral holds every digit
  kPeriodic,  // numeral holds the periodic form
  kTooLong,   // periodic, but longer than kMostPeriodicDigits digits after the point
};

struct PeriodicFraction {
  FractionKind kind = FractionKind::kEnds;
  // "-0.0(0011)": the sign, the integer digits, the digits before the period
  // and the period; for a fraction that ends its digits ("-12.25", "7").
  std::string numeral;
};

// base is 2 to 36.
PeriodicFraction FindPeriod(int base, const Real& value);

// How many digits after the point the work that finds the digits of value
// (the rows of a conversion, the quotient of a corner) goes to, so that it
// reaches what the page states: every digit of a fraction that ends within
// kMostPeriodicDigits of them; for a periodic one the digits before the
// period and the period once, and at least precision digits; nothing for a
// fraction that neither ends nor repeats within kMostPeriodicDigits digits,
// whose work stops at its digit limit instead.
std::optional<int> DigitsThroughPeriod(int base, const Real& value, int precision);

// "дробь периодическая: <given> = <periodic form>" (the periodic form on a
// line of its own when one line would be too wide, WriteWithin) or "дробь
// периодическая, период длиннее 60 цифр"; nothing for a fraction that ends.
void WritePeriodLine(std::string_view given, const PeriodicFraction& fraction, TextSink& steps);

}  // namespace radix
