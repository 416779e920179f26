// The sum of numbers given in different bases, as the exam asks it: "10111101
// в двоичной + 1101 в восьмеричной + 111 в шестнадцатеричной = ? в десятичной".
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/numbers_in_bases.h"
#include "core/real.h"

namespace radix {

class TextSink;

// The sum's exact value and, when it was asked in a base, its numeral there:
// every digit when the sum ends in that base, else its periodic form
// ("0.(01)"), or its digits cut at the precision when the period is too long
// (exact false).
struct SumAcrossBases {
  Real sum;
  std::optional<std::string> numeral;
  bool exact = true;
};

// "10111101 (2) + 1101 (8) - 101 (2)": the numbers joined by their signs.
std::string SumOfNumbersText(std::span<const NumberInBase> numbers);

// The page of the sum of one or more numbers: the given numbers, each
// converted to decimal (ConvertNumbersToDecimal), then an empty line,
// "складываем числа в десятичной системе счисления", an empty line and the
// sum "189 + 577 + 273 = 1039" (a negative term after its minus, the line
// broken before a sign when wider than the page); in_base (2 and up) converts
// the sum there as the conversion from decimal does (a zero sum is "0" without
// steps; one that does not end there gets its period line). An empty line and
// the answer: "10111101 (2) + 1101 (8) + 111 (16) = 1039 в десятичной
// системе", and with in_base " = 10000001111 в двоичной системе".
SumAcrossBases SolveSumAcrossBases(std::span<const NumberInBase> numbers, std::optional<int> in_base, int precision,
                                   TextSink& page);

}  // namespace radix
