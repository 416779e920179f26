#include "exercises/arithmetic_report.h"

#include "core/text_sink.h"
#include "platform/text_file.h"
#include "ui/messages.h"
#include "ui/prompts.h"
#include "ui/reports.h"

TypedPair AskTypedPair(Session& session, int base) {
  const TypedNumber a = AskNumber(session, Ordinal::kFirst, base);
  const TypedNumber b = AskNumber(session, Ordinal::kSecond, base);
  return {a.text, a.numeral, b.text, b.numeral};
}

Outcome EndReport(Session& session, TextFile& report, const StringSink& scratch, CheckResult check) {
  report.Close();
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
