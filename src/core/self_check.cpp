#include "core/self_check.h"

#include "core/answer_line.h"
#include "core/base_names.h"
#include "core/code_pages.h"
#include "core/numeral.h"
#include "core/page_layout.h"
#include "core/page_width.h"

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

const char* OperationSign(ArithmeticOperation operation) {
  switch (operation) {
    case ArithmeticOperation::kAddition: return " + ";
    case ArithmeticOperation::kMultiplication: return " * ";
    case ArithmeticOperation::kDivision: return " / ";
  }
  return " ";
}

Real Operate(ArithmeticOperation operation, const Real& a, const Real& b) {
  switch (operation) {
    case ArithmeticOperation::kAddition: return a + b;
    case ArithmeticOperation::kMultiplication: return a * b;
    case ArithmeticOperation::kDivision: return a / b;
  }
  return 0;
}

namespace {

std::string ResultText(const WorkInBase& work, int precision) {
  if (!work.result_cut) return DecimalForAnswer(work.result, precision);
  return Approximately(CutDecimal(work.result, precision));
}

// The gap to the nearest place, precision places at least and as many more
// as its first digit other than 0 needs.
std::string GapText(const Real& gap, int precision) {
  int places = precision;
  while (Round(gap * IntegerPower(10, places)) == 0) ++places;
  const BigInt unit_count = IntegerPower(10, places);
  return NormalNumeral(RealToText(Real(Round(gap * unit_count)) / unit_count, places));
}

}  // namespace

void WriteComparison(const WorkInBase& work, bool right, int precision, TextSink& report) {
  const std::string exact = DecimalForAnswer(Operate(work.operation, work.a, work.b), precision);
  report.WriteLine();
  report.WriteLine(FileText("сравним полученный результат с ожидаемым:"));
  report.WriteLine();
  WriteEquality(OperationText(DecimalForAnswer(work.a, precision), OperationSign(work.operation),
                              DecimalForAnswer(work.b, precision)) +
                    " = " + exact,
                report);
  if (right) {
    WriteEquality(ResultText(work, precision) + " = " + exact, report);
  } else {
    WriteWithin(FileText("полученный результат ") + ResultText(work, precision) + FileText(" не равен"), exact, report);
  }
}

void WriteConversionCost(const Real& given_result, const Real& exact, const std::vector<std::string>& cut_numbers,
                         int base, int precision, TextSink& report) {
  if (cut_numbers.empty() || given_result == exact) return;
  std::string numbers = FileText("число ") + cut_numbers[0];
  std::string converted = FileText(" переведено ");
  if (cut_numbers.size() > 1) {
    numbers = FileText("числа ") + cut_numbers[0] + FileText(" и ") + cut_numbers[1];
    converted = FileText(" переведены ");
  }
  const std::string differs = FileText("результат отличается от ") + DecimalForAnswer(given_result, precision);
  const std::string gap = FileText("примерно на ") + GapText(abs(given_result - exact), precision) + ":";
  const std::string cost = numbers + converted + FileText(BaseWords(base, BaseForm::kIntoSystem) + " приближённо");
  const std::string line = differs + " " + gap + " " + cost;
  if (static_cast<int>(line.size()) <= kWidestLine || HoldsLongNumeral(line)) {
    report.WriteLine(line);
    return;
  }
  // Broken after the colon, and the difference before its gap when even that
  // is too wide.
  WriteWithin(differs, gap, report);
  WriteWords(cost, report);
}

void WriteMismatch(TextSink& report) {
  for (const char* line : kMismatchLines) report.WriteLine(FileText(line));
}

}  // namespace radix
