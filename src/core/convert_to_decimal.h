// Any base to decimal: the numeral expanded in powers of its base on one line,
// "X = d * b ^ k + ... = value".
#pragma once

#include <string_view>

#include "core/real.h"

namespace radix {

class TextSink;

// The numeral is a checked one: an optional "-", digits of the base (either
// case) and points "."; the first point separates the fraction, and trailing
// zeros of the fraction do not count.

// The worked conversion of the numeral in base (2 to 16) to decimal; gives its
// exact value. The steps: an empty line, "переводим число в десятичную систему
// счисления", an empty line, and the expansion line: a term for each digit
// that is not 0 ("d * b ^ k", only "2 ^ k" in base 2), lowest power first,
// "- (" and ")" around a negative numeral's terms, then " = " and the exact sum
// with precision places, rounded halves away from zero. Into a sink that
// discards what it is given, only the value is worked out.
Real ConvertToDecimal(int base, std::string_view numeral, int precision, TextSink& steps);

// The report of the exercise: "дано число: <typed_text>" and the steps above.
void SolveToDecimal(int base, std::string_view typed_text, std::string_view numeral, int precision, TextSink& report);

// The exact value of the numeral, with nothing written.
Real NumeralValue(int base, std::string_view numeral);

}  // namespace radix
