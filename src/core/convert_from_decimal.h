// Decimal to any base: the integer part by a ladder of divisions by the base,
// the fraction by repeated multiplication by the base, as done by hand at school.
#pragma once

#include <string>

#include "core/answer_line.h"
#include "core/real.h"

namespace radix {

class TextSink;

// The worked conversion of value to base (2 to 36).
// Gives the numeral of the exact value, cut towards zero: an optional "-", the
// integer digits without leading zeros ("0" for none), and, when the value has
// a fraction and precision is not 0, "." and the fraction digits, at most
// FractionDigitLimit(base, precision) of them, trailing zeros possible. Digits
// above 9 are the upper-case letters: 1100.011, -101.01, FF, 0.1.
//
// The steps: an empty line, "переводим число <x> в <...>ичную систему
// счисления", an empty line, "1) перевод целой части", an empty line, the
// ladder, an empty line, "целая часть <...>ичного числа равна: <digits>", an
// empty line, "2) перевод дробной части", an empty line, the fraction rows
// (each the exact fraction left, rounded at precision places, and the digit
// carried out), an empty line and "<...>ичное число равно: <numeral>". Into a
// sink that discards what it is given, only the numeral is worked out.
std::string ConvertFromDecimal(int base, const Real& value, int precision, TextSink& steps);

// The report of the exercise: "дано число: <value>" (in normal form, every
// digit) and the steps above.
WrittenAnswer SolveToBase(int base, const Real& value, int precision, TextSink& report);

// The most digits after the point that a result in the base gets at the
// precision: Trunc(precision * ln 10 / ln(base - 0.5)) + 1, worked out exactly.
int FractionDigitLimit(int base, int precision);

}  // namespace radix
