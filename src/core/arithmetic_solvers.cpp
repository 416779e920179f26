#include "core/arithmetic_solvers.h"

#include <algorithm>

#include "core/answer_line.h"
#include "core/code_division.h"
#include "core/code_pages.h"
#include "core/column_addition.h"
#include "core/convert_from_decimal.h"
#include "core/convert_to_decimal.h"
#include "core/digit_strings.h"
#include "core/long_division.h"
#include "core/long_multiplication.h"
#include "core/machine_codes.h"
#include "core/numeral.h"
#include "core/periodic_fraction.h"
#include "core/result_sign.h"
#include "core/text_sink.h"

namespace radix {

namespace {

// The decimal operands, their numerals in the base and the result in the base.
struct DoneInBase {
  ArithmeticOperation operation;
  DecimalOperands given;
  std::string a;
  std::string b;
  std::string result;
};

const char* OperationSign(ArithmeticOperation operation) {
  switch (operation) {
    case ArithmeticOperation::kAddition: return " + ";
    case ArithmeticOperation::kMultiplication: return " * ";
    case ArithmeticOperation::kDivision: return " / ";
  }
  return " ";
}

Real Operate(ArithmeticOperation operation, const Real& x, const Real& y) {
  switch (operation) {
    case ArithmeticOperation::kAddition: return x + y;
    case ArithmeticOperation::kMultiplication: return x * y;
    case ArithmeticOperation::kDivision: return x / y;
  }
  return 0;
}

// The decimal operation after the answer in the base: "(12.5 + (-3.25) = 9.25)".
std::string DecimalStatement(ArithmeticOperation operation, const DecimalOperands& given, int precision) {
  const Real y = given.y / given.coefficient;
  return " (" +
         OperationText(DecimalForAnswer(given.x, precision), OperationSign(operation), DecimalForAnswer(y, precision)) +
         " = " + DecimalForAnswer(Operate(operation, given.x, y), precision) + ")";
}

// What the answer of an arithmetic report states: the numerals the work in
// the base was done with, the result, the exact value of the operation on the
// numerals (which a result cut short misses), and whether the numerals are
// exactly the numbers given.
struct Statement {
  std::string a;
  std::string b;
  std::string result;
  Real exact;
  bool operands_exact = true;
};

Statement DirectStatement(int base, ArithmeticOperation operation, const std::string& a, const std::string& b,
                          const std::string& result) {
  return {a, b, result, Operate(operation, NumeralValue(base, a), NumeralValue(base, b))};
}

// "Ответ: a op b = result в ...ичной системе": a quotient that does not end
// in its periodic form, a result cut short with three points; "(приближённо)"
// after a result that differs from the exact one; then, by way of decimal,
// the decimal operation.
void WriteArithmeticAnswer(int base, ArithmeticOperation operation, const Statement& statement,
                           const std::string& decimal_statement, TextSink& report) {
  std::string stated = NormalNumeral(statement.result);
  bool exactly = statement.operands_exact;
  if (NumeralValue(base, statement.result) != statement.exact) {
    const PeriodicFraction fraction = FindPeriod(base, statement.exact);
    if (fraction.kind == FractionKind::kPeriodic) {
      stated = fraction.numeral;
    } else {
      stated += "...";
      exactly = false;
    }
  }
  std::string answer = OperationText(NormalNumeral(statement.a), OperationSign(operation), NormalNumeral(statement.b)) +
                       " = " + stated + InBaseWords(base);
  if (!exactly) answer += FileText(" (приближённо)");
  report.WriteLine();
  WriteAnswer(answer + decimal_statement, report);
}

void WriteDirectAnswer(int base, ArithmeticOperation operation, const TypedPair& given, const std::string& result,
                       TextSink& report) {
  WriteArithmeticAnswer(base, operation, DirectStatement(base, operation, given.a, given.b, result), "", report);
}

bool ResultIsRight(int base, const DoneInBase& done) {
  const Real x = NumeralValue(base, done.a);
  const Real y = NumeralValue(base, done.b);
  const Real z = NumeralValue(base, done.result);
  switch (done.operation) {
    case ArithmeticOperation::kAddition: return SumIsRight(x, y, z);
    case ArithmeticOperation::kMultiplication: return ProductIsRight(x, y, z);
    case ArithmeticOperation::kDivision: return QuotientIsRight(x, y, z, LastPlaceUnit(base, done.result));
  }
  return false;
}

// The answer by way of decimal: the numerals the work in the base was done
// with, then the decimal operation.
// The divisor given, in binary: every digit, or the periodic form, or cut
// short by the conversion when its period is too long.
std::string BinaryOfDivisor(const Real& y, int precision) {
  const PeriodicFraction fraction = FindPeriod(2, y);
  if (fraction.kind != FractionKind::kTooLong) return fraction.numeral;
  DiscardingSink unstated;
  return ConvertFromDecimal(2, y, precision, unstated);
}

void WriteDecimalAnswer(int base, const DoneInBase& done, int precision, TextSink& report) {
  const DecimalOperands& given = done.given;
  Statement statement = DirectStatement(base, done.operation, done.a, done.b, done.result);
  statement.operands_exact = NumeralValue(base, done.a) == given.x && NumeralValue(base, done.b) == given.y;
  if (given.coefficient != 1) {
    // The division in codes divided by the scaled divisor: the answer undoes
    // the scaling, with the divisor given in binary, periodic if need be.
    const Real y = given.y / given.coefficient;
    statement.b = BinaryOfDivisor(y, precision);
    statement.exact = NumeralValue(2, done.a) / y;
    statement.result = FindPeriod(2, NumeralValue(2, done.result) * given.coefficient).numeral;
    statement.operands_exact = NumeralValue(2, done.a) == given.x && FindPeriod(2, y).kind != FractionKind::kTooLong;
  }
  WriteArithmeticAnswer(base, done.operation, statement, DecimalStatement(done.operation, done.given, precision),
                        report);
}

// After the result line: the result converted back to decimal, the comparison
// lines and, when the work in the base went wrong, the mismatch lines.
CheckResult CheckAgainstDecimal(int base, const DoneInBase& done, int precision, TextSink& report, TextSink& scratch) {
  const Real z = ConvertToDecimal(base, done.result, precision, report);
  const DecimalOperands& given = done.given;
  // The quotient converted once more, into the scratch lines only.
  if (done.operation == ArithmeticOperation::kDivision && given.x != 0) {
    ConvertFromDecimal(base, given.x / given.y, precision, scratch);
  }
  WriteComparison(done.operation, given, z, precision, report);
  const CheckResult check = ResultIsRight(base, done) ? CheckResult::kAgrees : CheckResult::kMismatch;
  if (check == CheckResult::kMismatch) WriteMismatch(report);
  WriteDecimalAnswer(base, done, precision, report);
  return check;
}

void WriteGivenPair(const TypedPair& given, TextSink& report) { WriteGivenNumbers(given.a_text, given.b_text, report); }

// In base 2 the sign is read from the direct codes of the factors, shown first.
std::string MultiplyInBase(int base, const std::string& a, const std::string& b, TextSink& report) {
  report.WriteLine();
  if (base == 2)
    WriteDirectCodes(MakeBinaryCode(a, BinaryCodeKind::kDirect), MakeBinaryCode(b, BinaryCodeKind::kDirect), report);
  return MultiplyLong(base, a, b, report);
}

// The codes of the numerals and of their aligned magnitudes.
DivisionCodes MakeDivisionCodes(const std::string& dividend, const std::string& divisor) {
  const AlignedMagnitudes aligned = AlignForCodes(dividend, divisor);
  return {MakeBinaryCode(dividend, BinaryCodeKind::kDirect), MakeBinaryCode(divisor, BinaryCodeKind::kDirect),
          MakeBinaryCode(aligned.dividend, BinaryCodeKind::kDirect),
          MakeBinaryCode(aligned.divisor, BinaryCodeKind::kDirect),
          MakeBinaryCode("-" + aligned.divisor, BinaryCodeKind::kComplement)};
}

// The division in codes, then the value of each new remainder into scratch.
std::string DivideBinaryInCodes(const std::string& a, const std::string& b, int precision, TextSink& report,
                                TextSink& scratch) {
  const CodeQuotient result = DivideInCodes(MakeDivisionCodes(a, b), FractionDigitLimit(2, precision), report);
  WritePeriodLine(OperationText(NormalNumeral(a), " / ", NormalNumeral(b)),
                  FindPeriod(2, NumeralValue(2, a) / NumeralValue(2, b)), report);
  // The remainders' conversions are only steps: a sink that drops them needs none.
  if (scratch.Discards()) return result.quotient;
  for (const std::string& remainder : result.remainders) ConvertToDecimal(2, remainder, precision, scratch);
  return result.quotient;
}

}  // namespace

void WriteGivenNumbers(const std::string& a, const std::string& b, TextSink& report) {
  report.WriteLine(FileText("даны числа: ") + a + FileText(" и ") + b);
}

void WriteGivenDecimals(const Real& x, const Real& y, int precision, TextSink& report) {
  WriteGivenNumbers(RealToText(x, precision), RealToText(y, precision), report);
}

std::string ConvertOperand(int base, const Real& value, int precision, TextSink& report) {
  return value == 0 ? "0" : ConvertFromDecimal(base, value, precision, report);
}

bool DividendFitsCodes(const std::string& dividend, const std::string& divisor) {
  return CompareMagnitudes(WithoutSign(divisor), WithoutSign(dividend)) >= 0;
}

void SolveAdditionDirect(int base, const TypedPair& given, int /*precision*/, TextSink& report) {
  WriteGivenPair(given, report);
  report.WriteLine();
  const std::string sum = AddInColumn(base, given.a, given.b, report);
  WriteDirectAnswer(base, ArithmeticOperation::kAddition, given, sum, report);
}

CheckResult SolveAdditionByDecimal(int base, const Real& x, const Real& y, int precision, TextSink& report,
                                   TextSink& scratch) {
  WriteGivenDecimals(x, y, precision, report);
  DoneInBase done{ArithmeticOperation::kAddition,
                  {x, y},
                  ConvertOperand(base, x, precision, report),
                  ConvertOperand(base, y, precision, report),
                  ""};
  report.WriteLine();
  done.result = AddInColumn(base, done.a, done.b, report);
  report.WriteLine();
  return CheckAgainstDecimal(base, done, precision, report, scratch);
}

void SolveMultiplicationDirect(int base, const TypedPair& given, int /*precision*/, TextSink& report) {
  WriteGivenPair(given, report);
  const std::string product = MultiplyInBase(base, given.a, given.b, report);
  WriteDirectAnswer(base, ArithmeticOperation::kMultiplication, given, product, report);
}

CheckResult SolveMultiplicationByDecimal(int base, const Real& x, const Real& y, int precision, TextSink& report,
                                         TextSink& scratch) {
  WriteGivenDecimals(x, y, precision, report);
  DoneInBase done{ArithmeticOperation::kMultiplication,
                  {x, y},
                  ConvertOperand(base, x, precision, report),
                  ConvertOperand(base, y, precision, report),
                  ""};
  done.result = MultiplyInBase(base, done.a, done.b, report);
  return CheckAgainstDecimal(base, done, precision, report, scratch);
}

void SolveDivisionDirect(int base, const TypedPair& given, int precision, TextSink& report) {
  WriteGivenPair(given, report);
  const std::string quotient = DivideLong(base, given.a, given.b, precision, precision, report);
  WriteDirectAnswer(base, ArithmeticOperation::kDivision, given, quotient, report);
}

CheckResult SolveDivisionByDecimal(int base, const Real& x, const Real& y, int precision, TextSink& report,
                                   TextSink& scratch) {
  WriteGivenDecimals(x, y, precision, report);
  DoneInBase done{ArithmeticOperation::kDivision,
                  {x, y},
                  ConvertOperand(base, x, precision, report),
                  ConvertFromDecimal(base, y, precision, report),
                  ""};
  // The quotient has the places that the precision asks for in the base, which
  // its check in decimal reads back.
  done.result =
      DivideLong(base, done.a, done.b, precision, std::max(precision, FractionDigitLimit(base, precision)), report);
  return CheckAgainstDecimal(base, done, precision, report, scratch);
}

void SolveCodeDivisionDirect(const TypedPair& given, int precision, TextSink& report, TextSink& scratch) {
  WriteGivenPair(given, report);
  const std::string quotient = DivideBinaryInCodes(given.a, given.b, precision, report, scratch);
  WriteDirectAnswer(2, ArithmeticOperation::kDivision, given, quotient, report);
}

CheckResult SolveCodeDivisionByDecimal(const Real& x, const Real& y, int precision, TextSink& report,
                                       TextSink& scratch) {
  WriteGivenDecimals(x, y, precision, report);
  const DivisorScaling scaling = ScaleDivisor(x, y);
  WriteScaling(x, scaling, report);
  DoneInBase done{ArithmeticOperation::kDivision,
                  {x, scaling.y, scaling.coefficient},
                  ConvertOperand(2, x, precision, report),
                  ConvertFromDecimal(2, scaling.y, precision, report),
                  ""};
  done.result = DivideBinaryInCodes(done.a, done.b, precision, report, scratch);
  return CheckAgainstDecimal(2, done, precision, report, scratch);
}

}  // namespace radix
