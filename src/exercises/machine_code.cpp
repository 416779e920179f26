#include "exercises/machine_code.h"

#include <optional>

#include "core/machine_codes.h"
#include "platform/text_file.h"
#include "ui/menu.h"
#include "ui/prompts.h"
#include "ui/reports.h"
#include "ui/session.h"

namespace {

constexpr BinaryCodeKind kCodeKinds[] = {DirectCode, ComplementCode, InverseCode};

std::optional<BinaryCodeKind> AskCodeKind(Session& session) {
  const Menu menu{"Какой код нужен?",
                  {"   Прямой код числа", "   Дополнительный код числа", "   Обратный код числа"},
                  30};
  const std::optional<int> choice = ChooseFromMenu(session, menu);
  if (!choice) return std::nullopt;
  return kCodeKinds[*choice - 1];
}

}  // namespace

Outcome MakeMachineCode(Session& session) {
  const std::optional<BinaryCodeKind> kind = AskCodeKind(session);
  if (!kind) return Outcome::kLeft;
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const Real value = AskLadderDecimal(session, Ordinal::kAny);
  SolveMachineCode(*kind, value, EffectivePrecision(session.settings), report);
  report.Close();
  return Outcome::kDone;
}
