#include "arith/operands.h"

#include "common/number_input.h"
#include "convert/convert_from_decimal.h"
#include "core/code_pages.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

std::string NumeralInBase(uint8_t base, Real value) {
  if (value == 0) return "0";
  std::string digits;
  ConvertFromDecimal(base, value, digits, true);
  return digits;
}

void WriteGiven(TextFile& report, const std::string& a, const std::string& b) {
  report.WriteLine(FileText("даны числа: ") + a + FileText(" и ") + b);
}

}  // namespace

Operands AskOperands(TextFile& report, uint8_t base, bool Direct) {
  Operands operands;
  if (Direct) {
    const TypedNumber a = AskNumber(1, base);
    const TypedNumber b = AskNumber(2, base);
    WriteGiven(report, a.text, b.text);
    operands.a = a.numeral;
    operands.b = b.numeral;
    return operands;
  }
  AskLadderDecimal(1, operands.x);
  AskLadderDecimal(2, operands.y);
  int digits = EffectivePrecision();
  WriteGiven(report, RealToText(operands.x, digits), RealToText(operands.y, digits));
  report.Close();
  operands.a = NumeralInBase(base, operands.x);
  operands.b = NumeralInBase(base, operands.y);
  report.OpenAppend(report.Name());
  return operands;
}
