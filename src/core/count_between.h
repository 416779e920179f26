// How many whole numbers lie between two numbers given in different bases, as
// the exam asks it: "сколько целых чисел x удовлетворяют неравенству
// 10111100 (2) < x < BF (16)?".
#pragma once

#include <vector>

#include "core/big_int.h"
#include "core/numbers_in_bases.h"

namespace radix {

class TextSink;

// Whether the ends themselves are counted when they are whole numbers.
enum class CountedEnds { kExcluded, kIncluded };

// The count and, when it is at most kMostListedIntegers, the whole numbers
// themselves from the smallest up.
struct CountBetween {
  BigInt count;
  std::vector<BigInt> integers;
};

inline constexpr int kMostListedIntegers = 10;

// The page of the count: "даны числа: <a> и <b>", both converted to decimal
// (ConvertNumbersToDecimal), then an empty line, "считаем целые числа между
// ними", an empty line, the inequality with the smaller end first ("188 < x <
// 191", "<=" with the ends counted), and either "таких чисел нет" or the
// smallest and the largest of them with the count "190 - 189 + 1 = 2" and,
// for at most ten, "это числа: 189, 190". The ends may come in either order
// and may have fractions. An empty line and the answer: "2 (189, 190)", the
// count alone when there are more than ten.
CountBetween SolveCountBetween(const NumberInBase& a, const NumberInBase& b, CountedEnds ends, int precision,
                               TextSink& page);

}  // namespace radix
