#include "core/column_addition.h"

#include <algorithm>
#include <cstddef>

#include "core/code_pages.h"
#include "core/digit_strings.h"
#include "core/numeral.h"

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

// The operand rows: numbers of one sign as given, a "+" between them; numbers
// of different signs as the larger magnitude less the smaller.
ColumnRows OperandRows(const std::string& a, const std::string& b) {
  std::string x = a;
  std::string y = b;
  if (TakeSign(x) == TakeSign(y)) return {a, '+', b, ""};
  if (CompareMagnitudes(x, y) >= 0) return {x, '-', y, ""};
  return {y, '-', x, ""};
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
  rows.top = WithFractionWidth(rows.top, digits);
  rows.bottom = WithFractionWidth(rows.bottom, digits);
  rows.result = WithFractionWidth(sum, digits);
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
