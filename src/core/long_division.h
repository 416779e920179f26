// Long division of two signed numerals in a base, in the corner layout taught
// at school: the dividend and the divisor on the first row, under the divisor
// a rule and the quotient, under the dividend each product of a quotient digit
// and the divisor under the places it is taken from, a rule, and the remainder
// with the next places brought down.
#pragma once

#include <string>

#include "core/text_sink.h"

namespace radix {

// Whether every digit of a numeral reads as 0 (points, signs and other
// characters read as 0 too; an empty numeral is zero).
bool IsZeroNumeral(const std::string& numeral);

// The steps from the sign of the quotient to "окончательный результат равен: "
// and the quotient (on the next line when one line would be too wide), which
// it gives in normal form (NormalNumeral), then, for a quotient whose
// fraction does not end in the base, the period line of the exact quotient.
// The divisor's point is first moved to its end (the dividend's as many
// places), said in a line of its own; the corner goes on until the remainder
// is zero, or until the quotient has the digits before its period and the
// period once and at least least_digits digits after its point; a quotient
// that neither ends nor repeats within 60 digits after its point stops when,
// past its first digit other than 0, it has found FractionDigitLimit digits
// (of the precision) other than 0 after its point, the precision stated
// before the corner. A zero quotient is 0 whatever the signs.
// Precondition: the divisor is not zero (IsZeroNumeral); the caller checks it.
std::string DivideLong(int base, std::string dividend, std::string divisor, int precision, int least_digits,
                       TextSink& steps);

}  // namespace radix
