#include "core/arithmetic_solvers.h"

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
  if (ResultIsRight(base, done)) return CheckResult::kAgrees;
  WriteMismatch(report);
  return CheckResult::kMismatch;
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

bool QuotientFitsLadder(const Real& x, const Real& y) { return FitsLadder(x / y); }

bool FitsCodeScaling(const Real& x, const Real& y) { return FitsLadder(ScaleDivisor(x, y).y); }

bool DividendFitsCodes(const std::string& dividend, const std::string& divisor) {
  return CompareMagnitudes(WithoutSign(divisor), WithoutSign(dividend)) >= 0;
}

void SolveAdditionDirect(int base, const TypedPair& given, int /*precision*/, TextSink& report) {
  WriteGivenPair(given, report);
  report.WriteLine();
  AddInColumn(base, given.a, given.b, report);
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
  MultiplyInBase(base, given.a, given.b, report);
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
  DivideLong(base, given.a, given.b, FractionDigitLimit(base, precision), report);
}

CheckResult SolveDivisionByDecimal(int base, const Real& x, const Real& y, int precision, TextSink& report,
                                   TextSink& scratch) {
  WriteGivenDecimals(x, y, precision, report);
  DoneInBase done{ArithmeticOperation::kDivision,
                  {x, y},
                  ConvertOperand(base, x, precision, report),
                  ConvertFromDecimal(base, y, precision, report),
                  ""};
  done.result = DivideLong(base, done.a, done.b, FractionDigitLimit(base, precision), report);
  return CheckAgainstDecimal(base, done, precision, report, scratch);
}

void SolveCodeDivisionDirect(const TypedPair& given, int precision, TextSink& report, TextSink& scratch) {
  WriteGivenPair(given, report);
  DivideBinaryInCodes(given.a, given.b, precision, report, scratch);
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
