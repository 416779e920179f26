#include "arith/division_support.h"

#include <algorithm>

#include "arith/self_check.h"
#include "core/digits.h"
#include "common/reports.h"
#include "convert/convert_from_decimal.h"
#include "convert/convert_to_decimal.h"
#include "core/code_pages.h"
#include "platform/text_file.h"
#include "settings/settings.h"

bool IsZeroNumeral(const std::string& numeral) {
  return std::all_of(numeral.begin(), numeral.end(), [](char ch) { return DigitValue(ch) == 0; });
}

void FinishDirectDivision(TextFile& report, const std::string& name) {
  ShowCompletion(name, DivisionDone);
  report.Close();
}

void CheckQuotient(TextFile& report, const std::string& name, uint8_t base, const DecimalDivision& given,
                   const std::string& quotient) {
  const int precision = EffectivePrecision();
  report.Close();
  Real z = 0;
  ConvertToDecimal(base, quotient, z, true);
  report.OpenAppend(name);
  report.WriteLine();
  report.WriteLine(FileText("сравним полученный результат с ожидаемым:"));
  report.WriteLine();
  const Real& x = given.x;
  const Real& y = given.y;
  if (x != 0) {
    // Converted once more; only the scratch file receives the steps.
    std::string unused;
    ConvertFromDecimal(base, x / y, unused, false);
  }
  report.WriteLine(RealToText(x, precision) + " / " + RealToText(y, precision) + " = " + RealToText(z, precision));
  report.WriteLine(RealToText(x / y, precision) + " = " + RealToText(z, precision));
  if (given.coefficient > 1) {
    report.WriteLine(FileText("с учётом масштабирующего коэффициента ") + given.coefficient.str() + ": " +
                     RealToText(x, precision) + " / " + RealToText(y / given.coefficient, precision) + " = " +
                     RealToText(z * given.coefficient, precision));
  }
  if (QuotientIsRight(base, given.a, given.b, quotient)) {
    ShowCompletion(name, DivisionDone);
  } else {
    ReportMismatch(report);
  }
  report.Close();
}
