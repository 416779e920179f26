#include "exercises/to_decimal.h"


#include "core/convert_to_decimal.h"
#include "platform/text_file.h"
#include "ui/prompts.h"
#include "ui/reports.h"
#include "ui/session.h"

Outcome ConvertBaseToDecimal(Session& session) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const int base = AskBase(session);
  const TypedNumber typed = AskNumber(session, Ordinal::kAny, base);
  SolveToDecimal(base, typed.text, typed.numeral, EffectivePrecision(session.settings), report);
  report.Close();
  return Outcome::kDone;
}
