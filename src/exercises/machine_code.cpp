#include "exercises/machine_code.h"

#include <optional>
#include <string>

#include "exercises/task_sentences.h"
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

namespace {

MachineCodeRequest MachineCodeRequestOf(BinaryCodeKind kind, const Real& value, const Choices& choices) {
  return {kind, value, WorkingPrecision(choices.precision, {value})};
}

}  // namespace

const AnswerForm& CodeAnswerForm(BinaryCodeKind kind) {
  return kind == BinaryCodeKind::kDirect ? kDirectCodeAnswer : kCodeAnswer;
}

MachineCodeRequest AskMachineCode(Session& session, const Choices& choices) {
  return MachineCodeRequestOf(choices.code_kind, AskDecimal(session, Ordinal::kAny), choices);
}

MachineCodeRequest ParseMachineCode(Arguments arguments, const Choices& choices) {
  const BinaryCodeKind kind = CodeKindArgument(arguments[0]);
  return MachineCodeRequestOf(kind, DecimalArgument("число", arguments[1]), choices);
}

Solved Solve(const MachineCodeRequest& request, TextSink& report, TextSink&) {
  const WrittenAnswer written = SolveMachineCode(request.kind, request.value, request.precision, report);
  return {Outcome::kDone, AnswerOf(CodeAnswerForm(request.kind), 2, written)};
}

// Numbers of seven binary digits, so that every pupil works the same: the
// inverse and complement codes of negative ones only (a positive number's is
// the number itself), the direct code of a negative one in the first variant
// and every other one after it, of a positive one in the rest: half the
// variants or one more, and 128 numbers for the 99 variants of a test.
DrawnWords DrawMachineCode(RandomDraw& draw, const Choices& choices) {
  const int magnitude = draw.Between(64, 127);
  const bool negative = choices.code_kind != BinaryCodeKind::kDirect || choices.variant % 2 == 0;
  return {std::to_string(negative ? -magnitude : magnitude)};
}

namespace {

std::string CodeKindWord(BinaryCodeKind kind) {
  switch (kind) {
    case BinaryCodeKind::kDirect: return "прямой";
    case BinaryCodeKind::kInverse: return "обратный";
    case BinaryCodeKind::kComplement: return "дополнительный";
  }
  return "";
}

}  // namespace

namespace {

constexpr Slot kMachineCodeSlots[] = {Slot::kCodeKind};
constexpr MenuItem kMachineCodeItems[] = {
    {1, 7, "   Получение прямого, обратного и дополнительного кодов числа", CompletionKind::kConversion, {}}};

}  // namespace

const ExerciseKind kMachineCodeKind{
    .word = "code",
    .arguments = "direct|inverse|complement DECIMAL",
    .example = "code complement -5.25",
    .argument_count = 2,
    .more_allowed = false,
    .text_argument = 0,
    .slots = kMachineCodeSlots,
    .optional_word = nullptr,
    .kind_example = "code:complement",
    .says_precision = true,
    .answer_form = &kCodeAnswer,
    .answer_base = 2,
    .menu_items = kMachineCodeItems,
    .choose = ChooseCodeKind,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskMachineCode(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseMachineCode(arguments, choices)); },
    .draw = DrawMachineCode,
    .sentence =
        [](const Choices& choices, const DrawnWords& drawn) {
          return "Запишите " + CodeKindWord(choices.code_kind) + " код числа " + drawn[0] + " в 8-разрядной ячейке.";
        },
};
}  // namespace radix
