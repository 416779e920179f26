#include "arith/division.h"

#include <string>

#include "arith/decimal_check.h"
#include "common/number_input.h"
#include "common/reports.h"
#include "convert/convert_from_decimal.h"
#include "core/code_pages.h"
#include "core/long_division.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

// The two decimal numbers. Their quotient is converted into the base as well,
// so a pair whose quotient is too large for the conversion is asked again.
void AskDecimalOperands(Real& x, Real& y) {
  for (;;) {
    AskLadderDecimal(1, x);
    AskLadderDecimal(2, y);
    if (y == 0 || FitsLadder(x / y)) return;
    Con().SetColor(Settings.ErrorColor);
    Con().WriteLine(ScreenText("ОШИБКА, частное слишком велико, по модулю оно должно быть меньше 2^63"));
    Con().SetColor(Settings.MainColor);
  }
}

}  // namespace

void DivideNumbers(uint8_t Base, bool Direct) {
  const std::string name = NextReportName();
  TextFile report;
  report.Create(name);
  if (Base == 0) AskBase(Base);
  const int precision = EffectivePrecision();
  std::string A;
  std::string B;
  std::string Q;
  ByWayOfDecimal done{ArithmeticOperation::kDivision, {}, {}, {}};
  if (Direct) {
    const TypedNumber a = AskNumber(1, Base);
    const TypedNumber b = AskNumber(2, Base);
    A = a.numeral;
    B = b.numeral;
    report.WriteLine(FileText("даны числа: ") + a.text + FileText(" и ") + b.text);
    if (IsZeroNumeral(B)) {
      report.Close();
      ShowDivisionByZero();
    }
  } else {
    Real& x = done.given.x;
    Real& y = done.given.y;
    AskDecimalOperands(x, y);
    report.WriteLine(FileText("даны числа: ") + RealToText(x, precision) + FileText(" и ") +
                     RealToText(y, precision));
    report.Close();
    A = "0";
    if (x != 0) ConvertFromDecimal(Base, x, A, true);
    if (y == 0) ShowDivisionByZero();
    ConvertFromDecimal(Base, y, B, true);
    done.a = A;
    done.b = B;
    report.OpenAppend(name);
    Q = "0";
    if (x != 0) ConvertFromDecimal(Base, x / y, Q, false);
  }
  const std::string quotient = DivideLong(Base, A, B, Q, FractionDigitLimit(Base), report);
  if (Direct) {
    ShowCompletion(name, DivisionDone);
  } else {
    CheckAgainstDecimal(report, Base, done, quotient);
  }
  report.Close();
  ChooseNextStep(Direct ? "2/6/" : "2/5/", "2/");
}
