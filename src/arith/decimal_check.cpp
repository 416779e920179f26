#include "arith/decimal_check.h"

#include "common/reports.h"
#include "convert/convert_from_decimal.h"
#include "convert/convert_to_decimal.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

bool ResultIsRight(int base, const ByWayOfDecimal& done, const std::string& result) {
  const uint8_t in_base = static_cast<uint8_t>(base);
  const Real x = NumeralValue(in_base, done.a);
  const Real y = NumeralValue(in_base, done.b);
  const Real z = NumeralValue(in_base, result);
  switch (done.operation) {
    case ArithmeticOperation::kAddition: return SumIsRight(x, y, z);
    case ArithmeticOperation::kMultiplication: return ProductIsRight(x, y, z);
    case ArithmeticOperation::kDivision: return QuotientIsRight(x, y, z, LastPlaceUnit(base, result));
  }
  return false;
}

uint8_t CompletionOf(ArithmeticOperation operation) {
  switch (operation) {
    case ArithmeticOperation::kAddition: return AdditionDone;
    case ArithmeticOperation::kMultiplication: return MultiplicationDone;
    case ArithmeticOperation::kDivision: return DivisionDone;
  }
  return AdditionDone;
}

}  // namespace

void CheckAgainstDecimal(TextFile& report, int base, const ByWayOfDecimal& done, const std::string& result) {
  const std::string name = report.Name();
  report.Close();
  Real z = 0;
  ConvertToDecimal(static_cast<uint8_t>(base), result, z, true);
  report.OpenAppend(name);
  const DecimalOperands& given = done.given;
  if (done.operation == ArithmeticOperation::kDivision && given.x != 0) {
    // The quotient converted once more; only the scratch file receives the steps.
    std::string unused;
    ConvertFromDecimal(static_cast<uint8_t>(base), given.x / given.y, unused, false);
  }
  WriteComparison(done.operation, given, z, EffectivePrecision(), report);
  if (ResultIsRight(base, done, result)) {
    ShowCompletion(name, CompletionOf(done.operation));
  } else {
    ReportMismatch(report);
  }
}
