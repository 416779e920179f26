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

namespace {

struct DecimalPair {
  Real x;
  Real y;
};

// The quotient is converted into the base as well, so a pair whose quotient
// is too large for the conversion is asked again.
DecimalPair AskDecimalPair(Session& session) {
  for (;;) {
    const Real x = AskLadderDecimal(session, Ordinal::kFirst);
    const Real y = AskLadderDecimal(session, Ordinal::kSecond);
    if (y == 0 || QuotientFitsLadder(x, y)) return {x, y};
    ShowError(session, ScreenText(kQuotientTooLarge));
  }
}

}  // namespace

Outcome DivideByWayOfDecimal(Session& session) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const int base = AskBase(session);
  const int precision = EffectivePrecision(session.settings);
  const DecimalPair given = AskDecimalPair(session);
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
