// The self-check of the arithmetic done in a base by way of decimal: the exact
// value of the result numeral against the same operation done exactly on the
// values of the operand numerals, as the base holds them (a fraction that the
// conversion into the base cut short does not make a check fail: a line of
// its own says what it cost); and the lines that end such a report. Every
// equality these lines write holds.
#pragma once

#include <string>
#include <vector>

#include "core/real.h"
#include "core/text_sink.h"

namespace radix {

// a, b and the result are the exact values of the numerals in the base.
bool SumIsRight(const Real& a, const Real& b, const Real& sum);
bool ProductIsRight(const Real& a, const Real& b, const Real& product);
// The quotient, cut after its last digit place, must have the sign of a / b,
// must not be larger in magnitude, and may be smaller by at most last_place.
bool QuotientIsRight(const Real& a, const Real& b, const Real& quotient, const Real& last_place);

// One unit of the last digit place of a numeral: base^-(digits after the point).
Real LastPlaceUnit(int base, const std::string& numeral);

// Whether the result in the base agreed with the decimal one.
enum class CheckResult { kAgrees, kMismatch };

enum class ArithmeticOperation { kAddition, kMultiplication, kDivision };

// " + ", " * ", " / ".
const char* OperationSign(ArithmeticOperation operation);
// The operation done exactly; a divisor is not zero.
Real Operate(ArithmeticOperation operation, const Real& a, const Real& b);

// The decimal numbers typed.
struct DecimalOperands {
  Real x;
  Real y;
};

// What the check compares, exact: the values of the numerals the work in the
// base was done with and the value of its result as the answer states it
// (cut: cut short, as a quotient whose period is too long to write).
struct WorkInBase {
  ArithmeticOperation operation;
  Real a;
  Real b;
  Real result;
  bool result_cut = false;
};

// An empty line, "сравним полученный результат с ожидаемым:", an empty line,
// "a op b = exact" and, for a result that is right, "result = exact"; every
// number as the answer line writes it (DecimalForAnswer), a result cut short
// cut after precision places with "(приближённо)". A wrong result gets
// "полученный результат <result> не равен <exact>" instead. A line too wide
// for the page is broken after its "=" (or before the number it is not equal
// to).
void WriteComparison(const WorkInBase& work, bool right, int precision, TextSink& report);

// What cutting the conversions of the numbers given has cost: "результат
// отличается от <given result> примерно на <gap>: число 0.1 переведено в
// троичную систему приближённо" (for two numbers "числа 0.1 и 0.2
// переведены"); the gap to the nearest place from precision on that is not 0.
// Too wide for one line, it is broken after the colon (and before "примерно"
// when the first part is still too wide). Nothing when no number was cut or the results are equal.
void WriteConversionCost(const Real& given_result, const Real& exact, const std::vector<std::string>& cut_numbers,
                         int base, int precision, TextSink& report);

// The three lines of a result that does not agree with the decimal one.
void WriteMismatch(TextSink& report);
// Those lines (UTF-8); the screen shows them too.
inline constexpr const char* kMismatchLines[] = {
    "ОШИБКА, полученный результат не совпал с результатом операции в",
    "десятичной системе. Пожалуйста, сообщите мне об этом, указав, какие",
    "использовались операции, числа и прочие параметры.",
};

}  // namespace radix
