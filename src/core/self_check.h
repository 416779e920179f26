// The self-check of the arithmetic done in a base by way of decimal: the exact
// value of the result numeral against the same operation done exactly on the
// values of the operand numerals, as the base holds them (a fraction that the
// conversion into the base cut short does not make a check fail); and the
// lines that end such a report.
#pragma once

#include <string>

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

// The decimal numbers typed; a divisor scaled by a coefficient is y already
// multiplied by it.
struct DecimalOperands {
  Real x;
  Real y;
  BigInt coefficient = 1;
};

// An empty line, "сравним полученный результат с ожидаемым:", an empty line,
// "x op y = result", "exact = result" and, for a scaled divisor, the line that
// undoes the scaling; precision digits after the point.
void WriteComparison(ArithmeticOperation operation, const DecimalOperands& given, const Real& result, int precision,
                     TextSink& report);

// The three lines of a result that does not agree with the decimal one.
void WriteMismatch(TextSink& report);
// Those lines (UTF-8); the screen shows them too.
inline constexpr const char* kMismatchLines[] = {
    "ОШИБКА, полученный результат не совпал с результатом операции в",
    "десятичной системе. Пожалуйста, сообщите мне об этом, указав, какие",
    "использовались операции, числа и прочие параметры.",
};

}  // namespace radix
