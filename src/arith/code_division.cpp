#include "arith/code_division.h"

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

void ShowOldError(const char* text) {
  Con().SetColor(Settings.ErrorColor);
  Con().WriteLine(ScreenText(text));
  Con().SetColor(Settings.MainColor);
}

TypedPair AskBinaryOperands() {
  for (;;) {
    TypedPair given = AskTypedPair(2);
    if (IsZeroNumeral(given.b) || DividendFitsCodes(given.a, given.b)) return given;
    ShowOldError("ОШИБКА, делимое не должно быть больше делителя по модулю");
  }
}

void AskDecimalOperands(Real& x, Real& y) {
  for (;;) {
    AskLadderDecimal(1, x);
    AskLadderDecimal(2, y);
    if (y == 0 || FitsCodeScaling(x, y)) return;
    ShowOldError("ОШИБКА, делимое слишком велико: делитель после масштабирования больше 2^63");
  }
}

}  // namespace

void DivideBinaryWithCodes(bool Direct) {
  TextFile report;
  report.Create(NextReportName());
  const int precision = EffectivePrecision();
  StringSink scratch;
  CheckResult check = CheckResult::kAgrees;
  if (Direct) {
    const TypedPair given = AskBinaryOperands();
    if (IsZeroNumeral(given.b)) {
      WriteGivenNumbers(given.a_text, given.b_text, report);
      report.Close();
      ShowDivisionByZero();
    }
    SolveCodeDivisionDirect(given, precision, report, scratch);
  } else {
    Real x = 0;
    Real y = 0;
    AskDecimalOperands(x, y);
    if (y == 0) {
      WriteGivenDecimals(x, y, precision, report);
      report.Close();
      ShowDivisionByZero();
    }
    check = SolveCodeDivisionByDecimal(x, y, precision, report, scratch);
  }
  EndOldReport(report, scratch, check, DivisionDone);
  ChooseNextStep(Direct ? "2/8/" : "2/7/", "2/");
}
