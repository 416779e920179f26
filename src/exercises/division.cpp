#include "exercises/division.h"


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

Outcome DivideByWayOfDecimal(Session& session) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const int base = AskBase(session);
  const int precision = EffectivePrecision(session.settings);
  // The quotient is converted into the base as well.
  const DecimalPair given = AskDividingDecimals(session, QuotientFitsLadder, kQuotientTooLarge);
  if (given.y == 0) {
    WriteGivenDecimals(given.x, given.y, precision, report);
    ConvertOperand(base, given.x, precision, report);
    return EndWithDivisionByZero(session, report);
  }
  StringSink scratch;
  const CheckResult check = SolveDivisionByDecimal(base, given.x, given.y, precision, report, scratch);
  return EndReport(session, report, scratch, check);
}

Outcome DivideDirectly(Session& session) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const int base = AskBase(session);
  const TypedPair given = AskTypedPair(session, base);
  if (IsZeroNumeral(given.b)) {
    WriteGivenNumbers(given.a_text, given.b_text, report);
    return EndWithDivisionByZero(session, report);
  }
  SolveDivisionDirect(base, given, EffectivePrecision(session.settings), report);
  return EndReport(session, report, StringSink(), CheckResult::kAgrees);
}
