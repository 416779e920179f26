#include "exercises/addition.h"

#include "exercises/task_sentences.h"

namespace radix {

AdditionRequest AskAddition(Session& session, const Choices& choices) { return {AskOperands(session, choices)}; }

AdditionRequest ParseAddition(Arguments arguments, const Choices& choices) {
  return {ParseOperands(arguments, choices)};
}

Solved Solve(const AdditionRequest& request, TextSink& report, TextSink& scratch) {
  return WorkOperands(request.operands, ArithmeticOperation::kAddition, SolveAdditionDirect, SolveAdditionByDecimal,
                      report, scratch);
}

DrawnWords DrawAddition(RandomDraw& draw, const Choices& choices) {
  if (choices.direct) return DrawNumeralPair(draw, choices.base, 3, 1);
  return DrawDecimalPair(draw, choices, 3, true);
}

namespace {

constexpr Slot kAdditionSlots[] = {Slot::kBase};
constexpr MenuItem kAdditionItems[] = {
    {2, 1, "   Сложение чисел в любой системе счисления, с переводом из десятичной", CompletionKind::kAddition, {}},
    {2, 2, "   Сложение чисел в любой системе счисления напрямую", CompletionKind::kAddition, {.direct = true}}};

}  // namespace

const ExerciseKind kAdditionKind{
    .word = "add",
    .arguments = "BASE A B",
    .example = "add 2 1.5 2.25",
    .argument_count = 3,
    .more_allowed = false,
    .text_argument = 0,
    .slots = kAdditionSlots,
    .optional_word = "direct",
    .kind_example = "add:16:direct",
    .says_precision = true,
    .answer_form = &kNumberAnswer,
    .answer_base = 0,
    .menu_items = kAdditionItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskAddition(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseAddition(arguments, choices)); },
    .draw = DrawAddition,
    .sentence =
        [](const Choices& choices, const DrawnWords& drawn) {
          return ArithmeticSentence(choices, drawn, ArithmeticOperation::kAddition, "сложите их", "Сложите");
        },
};
}  // namespace radix
