#include "exercises/machine_code.h"

#include <optional>
#include <string>

#include "ui/menu.h"
#include "ui/prompts.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr BinaryCodeKind kCodeKinds[] = {BinaryCodeKind::kDirect, BinaryCodeKind::kComplement,
                                         BinaryCodeKind::kInverse};

}  // namespace

BinaryCodeKind CodeKindArgument(std::string_view text) {
  if (text == "direct") return BinaryCodeKind::kDirect;
  if (text == "inverse") return BinaryCodeKind::kInverse;
  if (text == "complement") return BinaryCodeKind::kComplement;
  throw BadInput{"вид кода «" + std::string(text) + "»: нужен direct, inverse или complement"};
}

bool ChooseCodeKind(Session& session, Choices& choices) {
  const Menu menu{
      "Какой код нужен?", {"   Прямой код числа", "   Дополнительный код числа", "   Обратный код числа"}, 30};
  const std::optional<int> choice = ChooseFromMenu(session, menu);
  if (!choice) return false;
  choices.code_kind = kCodeKinds[*choice - 1];
  return true;
}

MachineCodeRequest AskMachineCode(Session& session, const Choices& choices) {
  const Real value = AskDecimal(session, Ordinal::kAny);
  return {choices.code_kind, value, WorkingPrecision(choices.precision, {value})};
}

MachineCodeRequest ParseMachineCode(Arguments arguments, const Choices& choices) {
  const BinaryCodeKind kind = CodeKindArgument(arguments[0]);
  const Real value = DecimalArgument("число", arguments[1]);
  return {kind, value, WorkingPrecision(choices.precision, {value})};
}

Outcome Solve(const MachineCodeRequest& request, TextSink& report, TextSink&) {
  SolveMachineCode(request.kind, request.value, request.precision, report);
  return Outcome::kDone;
}

DrawnWords DrawMachineCode(RandomDraw& draw, const DrawChoices& choices) {
  const int most_negative = choices.code_kind == BinaryCodeKind::kComplement ? 128 : 127;
  const int value = draw.Chance(3, 4) ? -draw.Between(1, most_negative) : draw.Between(1, 127);
  return {std::to_string(value)};
}

}  // namespace radix
