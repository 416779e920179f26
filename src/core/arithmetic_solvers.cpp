#include "core/arithmetic_solvers.h"

#include <algorithm>
#include <limits>
#include <vector>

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

// The decimal operands, their numerals in the base and the result in the
// base. The division in codes converts the divisor multiplied by 2 ^ power:
// b is that numeral divided back.
struct DoneInBase {
  ArithmeticOperation operation;
  DecimalOperands given;
  std::string a;
  std::string b;
  std::string result;
  int power = 0;
};

// The decimal operation after the answer in the base: "(12.5 + (-3.25) = 9.25)".
std::string DecimalStatement(ArithmeticOperation operation, const DecimalOperands& given, int precision) {
  return " (" +
         OperationText(DecimalForAnswer(given.x, precision), OperationSign(operation),
                       DecimalForAnswer(given.y, precision)) +
         " = " + DecimalForAnswer(Operate(operation, given.x, given.y), precision) + ")";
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

// A result as the answer states it: a quotient that does not end in its
// periodic form, exactly; one whose period is too long to write cut short.
struct StatedInBase {
  std::string numeral;
  bool cut = false;
};

StatedInBase StateResult(int base, const std::string& result, const Real& exact) {
  if (NumeralValue(base, result) == exact) return {NormalNumeral(result)};
  const PeriodicFraction fraction = FindPeriod(base, exact);
  if (fraction.kind == FractionKind::kPeriodic) return {fraction.numeral};
  return {NormalNumeral(result), true};
}

// "Ответ: a op b = result в ...ичной системе": a result cut short with three
// points; "(приближённо)" after a result that differs from the exact one;
// then, by way of decimal, the decimal operation.
WrittenAnswer WriteArithmeticAnswer(int base, ArithmeticOperation operation, const Statement& statement,
                                    const std::string& decimal_statement, TextSink& report) {
  const StatedInBase stated = StateResult(base, statement.result, statement.exact);
  std::string answer = OperationText(NormalNumeral(statement.a), OperationSign(operation), NormalNumeral(statement.b)) +
                       " = " + stated.numeral + (stated.cut ? "..." : "") + InBaseWords(base);
  if (stated.cut || !statement.operands_exact) answer += FileText(" (приближённо)");
  report.WriteLine();
  return WriteAnswer(answer + decimal_statement, stated.numeral + (stated.cut ? "..." : ""), report);
}

WrittenAnswer WriteDirectAnswer(int base, ArithmeticOperation operation, const TypedPair& given,
                                const std::string& result, TextSink& report) {
  return WriteArithmeticAnswer(base, operation, DirectStatement(base, operation, given.a, given.b, result), "", report);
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
WrittenAnswer WriteDecimalAnswer(int base, const DoneInBase& done, int precision, TextSink& report) {
  const DecimalOperands& given = done.given;
  Statement statement = DirectStatement(base, done.operation, done.a, done.b, done.result);
  statement.operands_exact = NumeralValue(base, done.a) == given.x && NumeralValue(base, done.b) == given.y;
  return WriteArithmeticAnswer(base, done.operation, statement, DecimalStatement(done.operation, done.given, precision),
                               report);
}

// The numbers given whose conversion into the base was cut short, as the
// page wrote them.
std::vector<std::string> CutConversions(int base, const DoneInBase& done, int precision) {
  std::vector<std::string> cut;
  if (NumeralValue(base, done.a) != done.given.x) cut.push_back(DecimalForAnswer(done.given.x, precision));
  if (NumeralValue(base, done.b) != done.given.y) {
    cut.push_back(DecimalForAnswer(done.given.y * IntegerPower(2, done.power), precision));
  }
  return cut;
}

// After the result line: the result converted back to decimal, the comparison
// lines and, when the work in the base went wrong, the mismatch lines.
WrittenAnswer CheckAgainstDecimal(int base, const DoneInBase& done, int precision, TextSink& report,
                                  TextSink& scratch) {
  ConvertToDecimal(base, done.result, precision, report);
  const DecimalOperands& given = done.given;
  // The quotient converted once more, into the scratch lines only.
  if (done.operation == ArithmeticOperation::kDivision && given.x != 0) {
    ConvertFromDecimal(base, given.x / given.y, precision, scratch);
  }
  WorkInBase work{done.operation, NumeralValue(base, done.a), NumeralValue(base, done.b), 0};
  const Real exact = Operate(done.operation, work.a, work.b);
  const StatedInBase stated = StateResult(base, done.result, exact);
  const bool right = ResultIsRight(base, done);
  // A quotient whose rows went through its period is the periodic fraction
  // that the answer states; otherwise the digits found are the result.
  const bool periodic = stated.numeral.find('(') != std::string::npos;
  work.result = right && periodic ? exact : NumeralValue(base, done.result);
  work.result_cut = stated.cut || (periodic && !right);
  const CheckResult check = right ? CheckResult::kAgrees : CheckResult::kMismatch;
  WriteComparison(work, right, precision, report);
  WriteConversionCost(Operate(done.operation, given.x, given.y), exact, CutConversions(base, done, precision), base,
                      precision, report);
  if (check == CheckResult::kMismatch) WriteMismatch(report);
  WrittenAnswer written = WriteDecimalAnswer(base, done, precision, report);
  written.check = check;
  return written;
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

// The rows of a quotient that is written whole (it ends within the digits a
// periodic form may have, or its period fits) go on until it ends or its
// period has been seen whole, precision digits at least after the point of
// the quotient scaled back; any other stops at the digit limit.
CodeRowsStop RowsStopFor(const Real& quotient, int power, int precision) {
  const PeriodicFraction fraction = FindPeriod(2, quotient);
  const bool whole = fraction.kind == FractionKind::kPeriodic ||
                     (fraction.kind == FractionKind::kEnds &&
                      FractionLength(fraction.numeral) <= static_cast<size_t>(kMostPeriodicDigits));
  return {precision + power, whole ? std::numeric_limits<int>::max() : FractionDigitLimit(2, precision) + power};
}

// The quotient as the page states it: its periodic form when the rows went
// through its period, otherwise the digits found.
std::string QuotientAsStated(const std::string& quotient, const PeriodicFraction& fraction) {
  return fraction.kind == FractionKind::kPeriodic ? fraction.numeral : NormalNumeral(quotient);
}

// The division of a by the divisor scaled (b * 2 ^ power) in codes, its
// period line, the quotient scaled back and the value of each new remainder
// into scratch; the quotient scaled back, the digits that the rows found.
std::string DivideBinaryInCodes(const std::string& a, const std::string& scaled, int power, int precision,
                                TextSink& report, TextSink& scratch) {
  const Real exact = NumeralValue(2, a) / NumeralValue(2, scaled);
  const CodeQuotient result = DivideInCodes(MakeDivisionCodes(a, scaled), RowsStopFor(exact, power, precision), report);
  const PeriodicFraction fraction = FindPeriod(2, exact);
  WritePeriodLine(OperationText(NormalNumeral(a), " / ", NormalNumeral(scaled)), fraction, report);
  const std::string quotient = ShiftPoint(result.quotient, power);
  const PeriodicFraction scaled_back = FindPeriod(2, exact * IntegerPower(2, power));
  WriteScalingUndone(QuotientAsStated(result.quotient, fraction), power, QuotientAsStated(quotient, scaled_back),
                     report);
  // The remainders' conversions are only steps: a sink that drops them needs none.
  if (scratch.Discards()) return quotient;
  for (const std::string& remainder : result.remainders) ConvertToDecimal(2, remainder, precision, scratch);
  return quotient;
}

}  // namespace

void WriteGivenNumbers(const std::string& a, const std::string& b, TextSink& report) {
  report.WriteLine(FileText("даны числа: ") + a + FileText(" и ") + b);
}

void WriteGivenDecimals(const Real& x, const Real& y, int precision, TextSink& report) {
  WriteGivenNumbers(DecimalForAnswer(x, precision), DecimalForAnswer(y, precision), report);
}

std::string ConvertOperand(int base, const Real& value, int precision, TextSink& report) {
  return value == 0 ? "0" : ConvertFromDecimal(base, value, precision, report);
}

WrittenAnswer SolveAdditionDirect(int base, const TypedPair& given, int /*precision*/, TextSink& report) {
  WriteGivenPair(given, report);
  report.WriteLine();
  const std::string sum = AddInColumn(base, given.a, given.b, report);
  return WriteDirectAnswer(base, ArithmeticOperation::kAddition, given, sum, report);
}

WrittenAnswer SolveAdditionByDecimal(int base, const Real& x, const Real& y, int precision, TextSink& report,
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

WrittenAnswer SolveMultiplicationDirect(int base, const TypedPair& given, int /*precision*/, TextSink& report) {
  WriteGivenPair(given, report);
  const std::string product = MultiplyInBase(base, given.a, given.b, report);
  return WriteDirectAnswer(base, ArithmeticOperation::kMultiplication, given, product, report);
}

WrittenAnswer SolveMultiplicationByDecimal(int base, const Real& x, const Real& y, int precision, TextSink& report,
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

WrittenAnswer SolveDivisionDirect(int base, const TypedPair& given, int precision, TextSink& report) {
  WriteGivenPair(given, report);
  const std::string quotient = DivideLong(base, given.a, given.b, precision, precision, report);
  return WriteDirectAnswer(base, ArithmeticOperation::kDivision, given, quotient, report);
}

WrittenAnswer SolveDivisionByDecimal(int base, const Real& x, const Real& y, int precision, TextSink& report,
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

WrittenAnswer SolveCodeDivisionDirect(const TypedPair& given, int precision, TextSink& report, TextSink& scratch) {
  WriteGivenPair(given, report);
  const int power = ScalingPower(NumeralValue(2, given.a), NumeralValue(2, given.b));
  const std::string scaled = ShiftPoint(given.b, power);
  WriteScaling(NormalNumeral(given.a), NormalNumeral(given.b), power, scaled, report);
  const std::string quotient = DivideBinaryInCodes(given.a, scaled, power, precision, report, scratch);
  return WriteDirectAnswer(2, ArithmeticOperation::kDivision, given, quotient, report);
}

WrittenAnswer SolveCodeDivisionByDecimal(const Real& x, const Real& y, int precision, TextSink& report,
                                         TextSink& scratch) {
  WriteGivenDecimals(x, y, precision, report);
  const int power = ScalingPower(x, y);
  const Real scaled = y * IntegerPower(2, power);
  WriteScaling(DecimalForAnswer(x, precision), DecimalForAnswer(y, precision), power,
               DecimalForAnswer(scaled, precision), report);
  DoneInBase done{ArithmeticOperation::kDivision, {x, y}, ConvertOperand(2, x, precision, report), "", "", power};
  const std::string scaled_numeral = ConvertFromDecimal(2, scaled, precision, report);
  done.b = ShiftPoint(scaled_numeral, -power);
  done.result = DivideBinaryInCodes(done.a, scaled_numeral, power, precision, report, scratch);
  return CheckAgainstDecimal(2, done, precision, report, scratch);
}

}  // namespace radix
