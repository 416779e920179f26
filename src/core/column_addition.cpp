#include "core/column_addition.h"

#include <algorithm>
#include <cstddef>

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/digit_strings.h"
#include "core/numeral.h"
#include "core/page_width.h"

namespace radix {

namespace {

// The numeral with exactly digits places after the point: zeros are added on
// the right, and without places no point is left.
std::string WithFractionWidth(std::string numeral, std::size_t digits) {
  const std::size_t have = FractionLength(numeral);
  if (digits == 0) {
    if (!numeral.empty() && numeral.back() == '.') numeral.pop_back();
    return numeral;
  }
  if (numeral.find('.') == std::string::npos) numeral += '.';
  numeral.append(digits - have, '0');
  return numeral;
}

bool IsNegative(const std::string& numeral) { return NormalNumeral(numeral)[0] == '-'; }

// Whether the sum is a subtraction of magnitudes: both numbers are not zero
// and one of them is negative.
bool OfDifferentSigns(const std::string& a, const std::string& b) {
  return NormalNumeral(a) != "0" && NormalNumeral(b) != "0" && IsNegative(a) != IsNegative(b);
}

// The operand rows: numbers of one sign as given, a "+" between them; numbers
// of different signs as the larger magnitude less the smaller.
ColumnRows OperandRows(const std::string& a, const std::string& b) {
  if (!OfDifferentSigns(a, b)) return {a, '+', b, ""};
  const std::string x = WithoutSign(a);
  const std::string y = WithoutSign(b);
  if (CompareMagnitudes(x, y) >= 0) return {x, '-', y, ""};
  return {y, '-', x, ""};
}

// What a sum of different signs does: "-5 + 3 = -(5 - 3)", "5 + (-3) = 5 - 3",
// the sign of the sum outside the brackets.
std::string DifferenceLine(const std::string& a, const std::string& b, const ColumnRows& rows, const std::string& sum) {
  const std::string difference = NormalNumeral(rows.top) + " - " + NormalNumeral(rows.bottom);
  return OperationText(NormalNumeral(a), " + ", NormalNumeral(b)) + " = " +
         (IsNegative(sum) ? "-(" + difference + ")" : difference);
}

void WriteRow(TextSink& steps, int indent, char left, const std::string& row, int width) {
  WriteBlanks(steps, indent);
  steps.Write(std::string{left, ' '});
  WriteBlanks(steps, width - static_cast<int>(row.size()));
  steps.WriteLine(row);
}

}  // namespace

std::string AddInColumn(int base, const std::string& a, const std::string& b, TextSink& steps) {
  steps.WriteLine(FileText("сложим числа:"));
  steps.WriteLine();
  const std::size_t digits = std::max(FractionLength(a), FractionLength(b));
  const std::string sum = NormalNumeral(AddDigitStrings(static_cast<uint8_t>(base), a, b));
  ColumnRows rows = OperandRows(a, b);
  if (rows.operation == '-') {
    WriteEquality(DifferenceLine(a, b, rows, sum), steps);
    steps.WriteLine();
  }
  rows.top = WithFractionWidth(rows.top, digits);
  rows.bottom = WithFractionWidth(rows.bottom, digits);
  rows.result = WithFractionWidth(rows.operation == '-' ? WithoutSign(sum) : sum, digits);
  WriteColumn(rows, 0, steps);
  return sum;
}

void WriteColumn(const ColumnRows& rows, int indent, TextSink& steps) {
  const int width = static_cast<int>(std::max({rows.top.size(), rows.bottom.size(), rows.result.size()}));
  WriteRow(steps, indent, ' ', rows.top, width);
  WriteRow(steps, indent, rows.operation, rows.bottom, width);
  WriteBlanks(steps, indent);
  WriteRepeated(steps, width + 2, '-');
  steps.WriteLine();
  WriteRow(steps, indent, ' ', rows.result, width);
}

}  // namespace radix
