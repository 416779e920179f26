#include "exercises/to_base.h"


#include "core/convert_from_decimal.h"
#include "platform/text_file.h"
#include "ui/prompts.h"
#include "ui/reports.h"
#include "ui/session.h"

Outcome ConvertDecimalToBase(Session& session) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const int base = AskBase(session);
  const Real value = AskLadderDecimal(session, Ordinal::kAny);
  SolveToBase(base, value, EffectivePrecision(session.settings), report);
  report.Close();
  return Outcome::kDone;
}
