#include "exercises/to_decimal.h"

#include <optional>
#include <string>

#include "core/convert_to_decimal.h"
#include "platform/text_file.h"
#include "ui/prompts.h"
#include "ui/reports.h"
#include "ui/session.h"

Outcome ConvertBaseToDecimal(Session& session) {
  const std::optional<std::string> name = StartReport(session);
  if (!name) return Outcome::kTooManyReports;
  const int base = AskBase(session);
  const TypedNumber typed = AskNumber(session, Ordinal::kAny, base);
  TextFile report;
  report.Create(*name);
  SolveToDecimal(base, typed.text, typed.numeral, EffectivePrecision(session.settings), report);
  report.Close();
  return Outcome::kDone;
}
