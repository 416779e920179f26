// The result that a report states in its answer line, as the key gives it.
#pragma once

#include <string>
#include <vector>

#include "exercises/task_kinds.h"

namespace radix {

// From the report's lines (file text): the part of its last "Ответ: " line
// that is the result (UTF-8): a conversion's or an operation's numeral after
// " = " without its base ("1100.0(0011)", "0.0001100110011..." when cut), a
// code after ": " with its cell ("1.011; в 8-разрядной ячейке: 11111011"), the
// codes or the text whole. Empty when the report has no answer line.
std::string StatedResult(const std::vector<std::string>& report_lines, ResultForm form);

// Of an answer by way of decimal that is "(приближённо)" because the numbers
// given were converted with a cut: the exact result of the numbers given (the
// "z" of its "(x op y = z)"), in the base as an answer writes it, UTF-8. Empty
// for any other answer, and when that result is cut too.
std::string ExactResultInBase(const std::vector<std::string>& report_lines, int base);

}  // namespace radix
