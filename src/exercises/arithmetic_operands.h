// The two numbers of an arithmetic exercise and how they are asked and parsed:
// with --direct (or a menu item "напрямую") two numerals of the base as typed,
// else two decimals, taken exactly; the report works at the largest of the
// precision setting and the places of the two decimals.
#pragma once

#include "core/arithmetic_solvers.h"
#include "core/real.h"
#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"

namespace radix {

class TextSink;
struct Session;

struct DecimalPair {
  Real x;
  Real y;
};

struct Operands {
  int base = 10;
  bool direct = false;
  TypedPair numerals;    // when direct
  DecimalPair decimals;  // when not
  int precision = kDefaultPrecision;
};

// The base (unless it is given), then the two numbers.
Operands AskOperands(Session& session, const Choices& choices);
Operands AskBinaryOperands(Session& session, const Choices& choices);
// "BASE A B", or "A B" in base 2 for the binary ones.
Operands ParseOperands(Arguments arguments, const Choices& choices);
Operands ParseBinaryOperands(Arguments arguments, const Choices& choices);

// The operation on the operands by the solver of their way, its answer a
// number of their base; by way of decimal the exact result of the decimals
// given counts as right too.
Solved WorkOperands(const Operands& operands, ArithmeticOperation operation, DirectSolver direct,
                    ByDecimalSolver by_decimal, TextSink& report, TextSink& scratch);
// The same for a solver of the way the operands have.
Solved SolvedByDecimal(const Operands& operands, ArithmeticOperation operation, const WrittenAnswer& written);
Solved SolvedDirect(const Operands& operands, const WrittenAnswer& written);

// Whether the divisor is zero, as typed or as a decimal.
bool DivisorIsZero(const Operands& operands);
// The refusal of a zero divisor on the command line, where it has no report.
void RefuseZeroDivisor(const Operands& operands);
// What a report holds before the menus end on a division by zero: the numbers
// given, and by way of decimal the dividend's conversion when convert_dividend.
void WriteGivenBeforeDivisionByZero(const Operands& operands, bool convert_dividend, TextSink& report);

}  // namespace radix
