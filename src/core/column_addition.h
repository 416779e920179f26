// Addition of two signed numerals in a base, written in a column.
#pragma once

#include <string>

#include "core/text_sink.h"

namespace radix {

// "сложим числа:", an empty line, then both operands and the sum right-aligned
// to a width of two more than the longer operand, with a rule of that width
// above the sum (a longer sum stands unindented). Gives the sum.
std::string AddInColumn(int base, const std::string& a, const std::string& b, TextSink& steps);

}  // namespace radix
