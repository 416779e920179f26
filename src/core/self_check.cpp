/*
 * Judges a result by repeating the operation on exact fractions, and writes the comparison for the
 * report. The three checks only return a verdict; WriteComparison computes its expected value anew
 * from the decimal operands and judges nothing.
 */
#include "core/self_check.h"

#include "core/code_pages.h"

namespace radix {

bool SumIsRight(const Real& a, const Real& b, const Real& sum) { return sum == a + b; }

bool ProductIsRight(const Real& a, const Real& b, const Real& product) { return product == a * b; }

bool QuotientIsRight(const Real& a, const Real& b, const Real& quotient, const Real& last_place) {
  // b must not be 0.
  const Real exact = a / b;
  // A quotient cut down to 0 has lost its sign, so it is exempt: -1/1000 cut to hundredths is 0
  // and falls short by an allowed 1/1000.
  if (quotient != 0 && (quotient < 0) != (exact < 0)) return false;
  const Real shortfall = abs(exact) - abs(quotient);
  return shortfall >= 0 && shortfall <= last_place;
}

Real LastPlaceUnit(int base, const std::string& numeral) {
  const size_t point = numeral.find_first_of(".,");
  // In "-12,34" the point is at index 3 of 6 characters, which leaves 2 places.
  const int places = point == std::string::npos ? 0 : static_cast<int>(numeral.size() - point - 1);
  return Real(1, IntegerPower(base, places));
}

void WriteComparison(ArithmeticOperation operation, const DecimalOperands& given, const Real& result, int precision,
                     TextSink& report) {
  const Real& x = given.x;
  const Real& y = given.y;
  const std::string z = RealToText(result, precision);
  report.WriteLine();
  report.WriteLine(FileText("сравним полученный результат с ожидаемым:"));
  report.WriteLine();
  const char* sign = " + ";
  Real exact = x + y;
  if (operation == ArithmeticOperation::kMultiplication) {
    sign = " * ";
    exact = x * y;
  } else if (operation == ArithmeticOperation::kDivision) {
    sign = " / ";
    // Divides only in this branch, so a sum or product may have y = 0.
    exact = x / y;
  }
  report.WriteLine(RealToText(x, precision) + sign + RealToText(y, precision) + " = " + z);
  report.WriteLine(RealToText(exact, precision) + " = " + z);
  if (given.coefficient > 1) {
    report.WriteLine(FileText("с учётом масштабирующего коэффициента ") + given.coefficient.str() + ": " +
                     RealToText(x, precision) + " / " + RealToText(y / given.coefficient, precision) + " = " +
                     RealToText(result * given.coefficient, precision));
  }
}

void WriteMismatch(TextSink& report) {
  for (const char* line : kMismatchLines) report.WriteLine(FileText(line));
}

}  // namespace radix
