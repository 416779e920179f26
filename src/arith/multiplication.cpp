#include "arith/multiplication.h"

#include "arith/old_operands.h"
#include "common/number_input.h"
#include "common/reports.h"
#include "convert/convert_from_decimal.h"
#include "core/text_sink.h"
#include "platform/text_file.h"
#include "settings/settings.h"

void MultiplyNumbers(uint8_t Base, bool Direct) {
  TextFile report;
  report.Create(NextReportName());
  if (Base == 0) AskBase(Base);
  StringSink scratch;
  CheckResult check = CheckResult::kAgrees;
  if (Direct) {
    SolveMultiplicationDirect(Base, AskTypedPair(Base), EffectivePrecision(), report);
  } else {
    Real x = 0;
    Real y = 0;
    AskLadderDecimal(1, x);
    AskLadderDecimal(2, y);
    check = SolveMultiplicationByDecimal(Base, x, y, EffectivePrecision(), report, scratch);
  }
  EndOldReport(report, scratch, check, MultiplicationDone);
  ChooseNextStep(Direct ? "2/4/" : "2/3/", "2/");
}
