// Numbers given each in a base of its own, as the exam's tasks give them
// ("10111101 в двоичной, 1101 в восьмеричной ..."), and the first step every
// page on them takes: each number converted to decimal.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/real.h"

namespace radix {

class TextSink;

// A checked numeral of its base: an optional "-", digits of the base (either
// case) and at most one "." for its point.
struct NumberInBase {
  int base = 10;
  std::string numeral;
};

// The number as the pages and answers write it: the numeral in normal form,
// its letters upper case, and the base in brackets: "BF (16)", "-101.1 (2)".
std::string NumberWithBase(const NumberInBase& number);

// "даны числа: 23 (16), 32 (8) и 11110 (2)" (the last two joined by "и"),
// broken between the numbers when wider than the page.
void WriteGivenNumbersInBases(std::span<const NumberInBase> numbers, TextSink& page);

// Each number's exact value, worked out on the page: an empty line, the
// heading "переводим числа в десятичную систему счисления", and for each
// number an empty line, "X = <number with its base>" and its conversion to
// decimal (its own heading and expansion).
std::vector<Real> ConvertNumbersToDecimal(std::span<const NumberInBase> numbers, int precision, TextSink& page);

}  // namespace radix
