#include "exercises/bit_group_conversions.h"

#include <string>

#include "core/bit_groups.h"
#include "platform/text_file.h"
#include "ui/prompts.h"
#include "ui/reports.h"
#include "ui/session.h"

namespace {

// Asks a number of the base typed in and writes the report of the solver.
Outcome Convert(Session& session, int typed_base,
                void (*solve)(int, std::string_view, std::string_view, TextSink&), int group_base) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const TypedNumber typed = AskNumber(session, Ordinal::kAny, typed_base);
  solve(group_base, typed.text, typed.numeral, report);
  report.Close();
  return Outcome::kDone;
}

}  // namespace

Outcome ConvertBinaryToHex(Session& session) { return Convert(session, 2, SolveBinaryToOctalHex, 16); }
Outcome ConvertBinaryToOctal(Session& session) { return Convert(session, 2, SolveBinaryToOctalHex, 8); }
Outcome ConvertHexToBinary(Session& session) { return Convert(session, 16, SolveOctalHexToBinary, 16); }
Outcome ConvertOctalToBinary(Session& session) { return Convert(session, 8, SolveOctalHexToBinary, 8); }
