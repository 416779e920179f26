#include "exercises/to_base.h"

#include <optional>
#include <string>

#include "core/convert_from_decimal.h"
#include "platform/text_file.h"
#include "ui/prompts.h"
#include "ui/reports.h"
#include "ui/session.h"

Outcome ConvertDecimalToBase(Session& session) {
  const std::optional<std::string> name = StartReport(session);
  if (!name) return Outcome::kTooManyReports;
  const int base = AskBase(session);
  const Real value = AskLadderDecimal(session, Ordinal::kAny);
  TextFile report;
  report.Create(*name);
  SolveToBase(base, value, EffectivePrecision(session.settings), report);
  report.Close();
  return Outcome::kDone;
}
