// Any base to decimal: the numeral expanded in powers of its base,
// "X = d * b ^ k + ... = term values + ... = value".
#pragma once

#include <string_view>

#include "core/answer_line.h"
#include "core/real.h"

namespace radix {

class TextSink;

// The numeral is a checked one: an optional "-", digits of the base (either
// case) and points "."; the first point separates the fraction, and trailing
// zeros of the fraction do not count.

// The worked conversion of the numeral in base (2 to 36) to decimal; gives its
// exact value. The steps: an empty line, "переводим число в десятичную систему
// счисления", an empty line, and the expansion: a term for each digit that is
// not 0 ("d * b ^ k", only "2 ^ k" in base 2), highest power first, "-(" and
// ")" around a negative numeral's terms; then, for two to twelve terms, " = "
// and the terms' values, bracketed alike; then " = " and the value. Every
// value is written as the answer line writes a decimal, precision being the
// places of one too long to write whole. "X = 0" for a numeral without a
// digit other than 0. The expansion goes on over further lines of at most 80
// columns, each beginning with "+ ". Into a sink that discards what it is
// given, only the value is worked out.
Real ConvertToDecimal(int base, std::string_view numeral, int precision, TextSink& steps);

// The report of the exercise: "дано число: <typed_text>" and the steps above.
WrittenAnswer SolveToDecimal(int base, std::string_view typed_text, std::string_view numeral, int precision,
                             TextSink& report);

// The exact value of the numeral, with nothing written.
Real NumeralValue(int base, std::string_view numeral);

}  // namespace radix
