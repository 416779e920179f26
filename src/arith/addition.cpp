#include "arith/addition.h"

#include <algorithm>
#include <string>

#include "core/digit_strings.h"
#include "arith/operands.h"
#include "arith/self_check.h"
#include "common/number_input.h"
#include "core/real.h"
#include "common/reports.h"
#include "convert/convert_to_decimal.h"
#include "core/code_pages.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

// The column sum: both operands and the sum right-aligned as strings to a
// width of two more than the longer operand; a longer sum stands unindented.
std::string WriteColumnSum(TextFile& report, uint8_t base, const std::string& a,
                           const std::string& b) {
  int width = static_cast<int>(std::max(a.size(), b.size())) + 2;
  std::string sum = AddDigitStrings(base, a, b);
  for (const std::string* line : {&a, &b}) {
    WriteRepeated(report, width - static_cast<int>(line->size()), ' ');
    report.WriteLine(*line);
  }
  WriteRepeated(report, width, '-');
  report.WriteLine();
  WriteRepeated(report, std::max(0, width - static_cast<int>(sum.size())), ' ');
  report.WriteLine(sum);
  return sum;
}

// The sum read back into decimal and written beside the sum of the decimal
// operands; the check is that of the addition done in the base.
void CheckSum(TextFile& report, uint8_t base, const Operands& given, const std::string& sum) {
  std::string name = report.Name();
  report.WriteLine();
  report.Close();
  Real z = 0;
  ConvertToDecimal(base, sum, z, true);
  report.OpenAppend(name);
  report.WriteLine();
  report.WriteLine(FileText("сравним полученный результат с ожидаемым:"));
  report.WriteLine();
  int digits = EffectivePrecision();
  Real expected = given.x + given.y;
  report.WriteLine(RealToText(given.x, digits) + " + " + RealToText(given.y, digits) + " = " +
                   RealToText(z, digits));
  report.WriteLine(RealToText(expected, digits) + " = " + RealToText(z, digits));
  if (SumIsRight(base, given.a, given.b, sum)) {
    ShowCompletion(name, AdditionDone);
  } else {
    ReportMismatch(report);
  }
}

}  // namespace

void AddNumbers(uint8_t Base, bool Direct) {
  std::string name = NextReportName();
  TextFile report;
  report.Create(name);
  if (Base == 0) AskBase(Base);
  Operands operands = AskOperands(report, Base, Direct);

  report.WriteLine();
  report.WriteLine(FileText("сложим числа:"));
  report.WriteLine();
  std::string sum = WriteColumnSum(report, Base, operands.a, operands.b);

  if (Direct) {
    ShowCompletion(name, AdditionDone);
  } else {
    CheckSum(report, Base, operands, sum);
  }
  report.Close();
  ChooseNextStep(Direct ? "2/2/" : "2/1/", "2/");
}
