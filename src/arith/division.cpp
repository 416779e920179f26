#include "arith/division.h"

#include "arith/old_operands.h"
#include "common/number_input.h"
#include "common/reports.h"
#include "convert/convert_from_decimal.h"
#include "core/code_pages.h"
#include "core/long_division.h"
#include "core/text_sink.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

void AskDecimalOperands(Real& x, Real& y) {
  for (;;) {
    AskLadderDecimal(1, x);
    AskLadderDecimal(2, y);
    if (y == 0 || QuotientFitsLadder(x, y)) return;
    Con().SetColor(Settings.ErrorColor);
    Con().WriteLine(ScreenText("ОШИБКА, частное слишком велико, по модулю оно должно быть меньше 2^63"));
    Con().SetColor(Settings.MainColor);
  }
}

}  // namespace

void DivideNumbers(uint8_t Base, bool Direct) {
  TextFile report;
  report.Create(NextReportName());
  if (Base == 0) AskBase(Base);
  const int precision = EffectivePrecision();
  StringSink scratch;
  CheckResult check = CheckResult::kAgrees;
  if (Direct) {
    const TypedPair given = AskTypedPair(Base);
    if (IsZeroNumeral(given.b)) {
      WriteGivenNumbers(given.a_text, given.b_text, report);
      report.Close();
      ShowDivisionByZero();
    }
    SolveDivisionDirect(Base, given, precision, report);
  } else {
    Real x = 0;
    Real y = 0;
    AskDecimalOperands(x, y);
    if (y == 0) {
      WriteGivenDecimals(x, y, precision, report);
      ConvertOperand(Base, x, precision, report);
      report.Close();
      ShowDivisionByZero();
    }
    check = SolveDivisionByDecimal(Base, x, y, precision, report, scratch);
  }
  EndOldReport(report, scratch, check, DivisionDone);
  ChooseNextStep(Direct ? "2/6/" : "2/5/", "2/");
}
