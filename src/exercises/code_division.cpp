#include "exercises/code_division.h"


#include "core/arithmetic_solvers.h"
#include "core/code_pages.h"
#include "core/long_division.h"
#include "core/text_sink.h"
#include "exercises/arithmetic_report.h"
#include "platform/text_file.h"
#include "ui/messages.h"
#include "ui/prompt_messages.h"
#include "ui/prompts.h"
#include "ui/reports.h"
#include "ui/session.h"

namespace {

// The division gives only quotients below 1, so a dividend larger in
// magnitude than a divisor other than zero is refused and both are asked again.
TypedPair AskBinaryPair(Session& session) {
  for (;;) {
    TypedPair given = AskTypedPair(session, 2);
    if (IsZeroNumeral(given.b) || DividendFitsCodes(given.a, given.b)) return given;
    ShowError(session, ScreenText(kDividendLargerThanDivisor));
  }
}

}  // namespace

Outcome DivideInCodesByWayOfDecimal(Session& session) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const int precision = EffectivePrecision(session.settings);
  // The scaled divisor is converted to binary as well.
  const DecimalPair given = AskDividingDecimals(session, FitsCodeScaling, kScaledDivisorTooLarge);
  if (given.y == 0) {
    WriteGivenDecimals(given.x, given.y, precision, report);
    return EndWithDivisionByZero(session, report);
  }
  StringSink scratch;
  const CheckResult check = SolveCodeDivisionByDecimal(given.x, given.y, precision, report, scratch);
  return EndReport(session, report, scratch, check);
}

Outcome DivideInCodesDirectly(Session& session) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const TypedPair given = AskBinaryPair(session);
  if (IsZeroNumeral(given.b)) {
    WriteGivenNumbers(given.a_text, given.b_text, report);
    return EndWithDivisionByZero(session, report);
  }
  StringSink scratch;
  SolveCodeDivisionDirect(given, EffectivePrecision(session.settings), report, scratch);
  return EndReport(session, report, scratch, CheckResult::kAgrees);
}
