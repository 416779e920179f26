/*
 * Carries an addition or a multiplication from its first prompt to its outcome. The report is
 * started before anything is asked, so a failed start ends the exercise without a prompt. Both
 * endings close the report before they show a message.
 */
#include "exercises/arithmetic_report.h"


#include "core/code_pages.h"
#include "core/text_sink.h"
#include "platform/text_file.h"
#include "ui/messages.h"
#include "ui/prompts.h"
#include "ui/reports.h"
#include "ui/session.h"

TypedPair AskTypedPair(Session& session, int base) {
  const TypedNumber a = AskNumber(session, Ordinal::kFirst, base);
  const TypedNumber b = AskNumber(session, Ordinal::kSecond, base);
  return {a.text, a.numeral, b.text, b.numeral};
}

DecimalPair AskDividingDecimals(Session& session, bool (*fits)(const Real& x, const Real& y), const char* refusal) {
  for (;;) {
    const Real x = AskLadderDecimal(session, Ordinal::kFirst);
    const Real y = AskLadderDecimal(session, Ordinal::kSecond);
    // A zero divisor goes through before fits is called, so fits never sees one, and the caller
    // must look for it before dividing.
    if (y == 0 || fits(x, y)) return {x, y};
    ShowError(session, ScreenText(refusal));
  }
}

Outcome EndReport(Session& session, TextFile& report, const StringSink& scratch, CheckResult check) {
  report.Close();
  // Only ended lines count here; a line begun in scratch and not ended is not enough to append.
  if (!scratch.Lines().empty()) AppendToScratchFile(scratch);
  if (check == CheckResult::kAgrees) return Outcome::kDone;
  ShowMismatch(session);
  return Outcome::kMismatch;
}

Outcome EndWithDivisionByZero(Session& session, TextFile& report) {
  report.Close();
  ShowDivisionByZero(session);
  return Outcome::kDivisionByZero;
}

Outcome SolveTypedDecimals(Session& session, ByDecimalSolver solve) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const int base = AskBase(session);
  const Real x = AskLadderDecimal(session, Ordinal::kFirst);
  const Real y = AskLadderDecimal(session, Ordinal::kSecond);
  StringSink scratch;
  const CheckResult check = solve(base, x, y, EffectivePrecision(session.settings), report, scratch);
  return EndReport(session, report, scratch, check);
}

Outcome SolveTypedNumerals(Session& session, DirectSolver solve) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const int base = AskBase(session);
  solve(base, AskTypedPair(session, base), EffectivePrecision(session.settings), report);
  // The direct solver returns no check, so agreement and an empty sink are passed: nothing is
  // appended, and the outcome is kDone.
  return EndReport(session, report, StringSink(), CheckResult::kAgrees);
}
