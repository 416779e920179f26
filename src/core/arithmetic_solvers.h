// The whole report of each arithmetic exercise, from the numbers given to the
// result and, by way of decimal, the check against the decimal operation. The
// menus and the command line both write their reports through these.
#pragma once

#include <string>

#include "core/answer_line.h"
#include "core/real.h"
#include "core/self_check.h"

namespace radix {

class TextSink;

// Two numbers typed in a base: each as typed (without the blanks around it)
// and as a numeral with "." for its point.
struct TypedPair {
  std::string a_text;
  std::string a;
  std::string b_text;
  std::string b;
};

// "даны числа: <a> и <b>", the first line of every arithmetic report.
void WriteGivenNumbers(const std::string& a, const std::string& b, TextSink& report);
// The same line for two decimal numbers, each in normal form with every
// digit: "даны числа: 12 и 0.25".
void WriteGivenDecimals(const Real& x, const Real& y, int precision, TextSink& report);
// The decimal value in the base with its worked conversion in the report; a
// zero is "0" without steps.
std::string ConvertOperand(int base, const Real& value, int precision, TextSink& report);

// By way of decimal the precision is the working one: no decimal has more places.
// By way of decimal the conversions' steps go into the report and the quiet
// sub-steps (conversions done only for the check) into scratch; a result that
// does not agree ends the report with the mismatch lines.
WrittenAnswer SolveAdditionDirect(int base, const TypedPair& given, int precision, TextSink& report);
WrittenAnswer SolveAdditionByDecimal(int base, const Real& x, const Real& y, int precision, TextSink& report,
                                     TextSink& scratch);

// In base 2 the direct codes of the factors come before the sign.
WrittenAnswer SolveMultiplicationDirect(int base, const TypedPair& given, int precision, TextSink& report);
WrittenAnswer SolveMultiplicationByDecimal(int base, const Real& x, const Real& y, int precision, TextSink& report,
                                           TextSink& scratch);

// The divisor is not zero (IsZeroNumeral, y != 0). A zero divisor by way of
// decimal is told after "даны числа" and the dividend's conversion:
// WriteGivenDecimals and ConvertOperand(base, x, ...) write those lines.
WrittenAnswer SolveDivisionDirect(int base, const TypedPair& given, int precision, TextSink& report);
WrittenAnswer SolveDivisionByDecimal(int base, const Real& x, const Real& y, int precision, TextSink& report,
                                     TextSink& scratch);

// Binary division in codes, the divisor scaled by a power of two when the
// dividend is not smaller in magnitude and the quotient scaled back. Direct:
// binary numerals, the divisor not zero; the value of each new remainder is
// worked out into scratch. By way of decimal: y != 0; a zero divisor is told
// after "даны числа" (WriteGivenDecimals).
WrittenAnswer SolveCodeDivisionDirect(const TypedPair& given, int precision, TextSink& report, TextSink& scratch);
WrittenAnswer SolveCodeDivisionByDecimal(const Real& x, const Real& y, int precision, TextSink& report,
                                         TextSink& scratch);

// The shapes of the addition's and the multiplication's solvers, for the faces
// that treat the two alike.
using ByDecimalSolver = WrittenAnswer (*)(int base, const Real& x, const Real& y, int precision, TextSink& report,
                                          TextSink& scratch);
using DirectSolver = WrittenAnswer (*)(int base, const TypedPair& given, int precision, TextSink& report);

}  // namespace radix
