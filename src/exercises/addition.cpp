#include "exercises/addition.h"

#include <optional>
#include <string>

#include "core/arithmetic_solvers.h"
#include "core/text_sink.h"
#include "exercises/arithmetic_report.h"
#include "platform/text_file.h"
#include "ui/prompts.h"
#include "ui/reports.h"
#include "ui/session.h"

Outcome AddByWayOfDecimal(Session& session) {
  const std::optional<std::string> name = StartReport(session);
  if (!name) return Outcome::kTooManyReports;
  TextFile report;
  report.Create(*name);
  const int base = AskBase(session);
  const Real x = AskLadderDecimal(session, Ordinal::kFirst);
  const Real y = AskLadderDecimal(session, Ordinal::kSecond);
  StringSink scratch;
  const CheckResult check =
      SolveAdditionByDecimal(base, x, y, EffectivePrecision(session.settings), report, scratch);
  return EndReport(session, report, scratch, check);
}

Outcome AddDirectly(Session& session) {
  const std::optional<std::string> name = StartReport(session);
  if (!name) return Outcome::kTooManyReports;
  TextFile report;
  report.Create(*name);
  const int base = AskBase(session);
  SolveAdditionDirect(base, AskTypedPair(session, base), EffectivePrecision(session.settings), report);
  return EndReport(session, report, StringSink(), CheckResult::kAgrees);
}
