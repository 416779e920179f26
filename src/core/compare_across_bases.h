// The largest or the smallest of numbers given in different bases, as the
// exam asks it: "какое из чисел 23 (16), 32 (8), 11110 (2) наибольшее?".
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/numbers_in_bases.h"
#include "core/real.h"

namespace radix {

class TextSink;

enum class Extreme { kLargest, kSmallest };

// The value of the largest (smallest) number and the places, in the given
// order from 0, of every number that has it.
struct ComparedNumbers {
  Real value;
  std::vector<size_t> chosen;
};

// The page of the comparison of one or more numbers: the given numbers, each
// converted to decimal (ConvertNumbersToDecimal), then an empty line,
// "сравниваем числа в десятичной системе счисления", an empty line, the values
// in order, largest first for the largest and smallest first for the smallest
// ("35 > 30 > 26", "26 < 30 = 30 < 35"), and "наибольшее из чисел: 35"
// ("наименьшее" for the smallest). An empty line and the answer:
// "наибольшее из чисел: 23 (16) = 35 в десятичной системе", every number of
// that value named in the given order: "23 (16) = 43 (8) = 35 в десятичной
// системе".
ComparedNumbers SolveCompareAcrossBases(std::span<const NumberInBase> numbers, Extreme extreme, int precision,
                                        TextSink& page);

}  // namespace radix
