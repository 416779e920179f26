// Addition of two signed numerals in a base, written in a column the way it is
// written at school: every digit under the digit of the same place.
#pragma once

#include <string>

#include "core/text_sink.h"

namespace radix {

// "сложим числа:", an empty line, then the column: the rows stand with their
// points in one column and a shorter fraction is filled with zeros, so that
// every row, the sum's too, has as many digits after the point as the longer
// fraction. Numbers of one sign (or with a zero among them) stand as given
// with "+" at the left of the second row, and the sum row carries the sum's
// sign. Numbers of different signs are a subtraction of magnitudes, said in a
// line and an empty line before the column ("-5 + 3 = -(5 - 3)", "5 + (-3) =
// 5 - 3": the larger magnitude first, the sum's sign outside the brackets):
// the larger magnitude on top, the smaller below with "-" at its left, their
// difference without a sign under the rule. The sum row has no leading zeros,
// a "0" before a leading point and no sign on zero. Gives the signed sum in
// normal form (NormalNumeral).
std::string AddInColumn(int base, const std::string& a, const std::string& b, TextSink& steps);

// The three rows of a column, all with the same number of characters after the
// point, so that standing by their right ends puts the points in one column.
struct ColumnRows {
  std::string top;
  char operation;  // '+' or '-', written at the left of the bottom row
  std::string bottom;
  std::string result;
};

// Writes the rows after indent blanks: the operation and a blank at the left
// of the bottom row, two blanks at the left of the others, the rows standing
// by their right ends, and above the result a rule as long as the longest row.
void WriteColumn(const ColumnRows& rows, int indent, TextSink& steps);

}  // namespace radix
