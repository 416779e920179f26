#include "exercises/multiplication.h"

#include "exercises/task_sentences.h"

namespace radix {

MultiplicationRequest AskMultiplication(Session& session, const Choices& choices) {
  return {AskOperands(session, choices)};
}

MultiplicationRequest ParseMultiplication(Arguments arguments, const Choices& choices) {
  return {ParseOperands(arguments, choices)};
}

Solved Solve(const MultiplicationRequest& request, TextSink& report, TextSink& scratch) {
  return WorkOperands(request.operands, ArithmeticOperation::kMultiplication, SolveMultiplicationDirect,
                      SolveMultiplicationByDecimal, report, scratch);
}

DrawnWords DrawMultiplication(RandomDraw& draw, const Choices& choices) {
  if (choices.direct) return DrawNumeralPair(draw, choices.base, 2, 1);
  return DrawDecimalPair(draw, choices, 2, false);
}

namespace {

constexpr Slot kMultiplicationSlots[] = {Slot::kBase};
constexpr MenuItem kMultiplicationItems[] = {
    {2,
     3,
     "   Умножение чисел в любой системе счисления, с переводом из десятичной",
     CompletionKind::kMultiplication,
     {}},
    {2, 4, "   Умножение чисел в любой системе счисления напрямую", CompletionKind::kMultiplication, {.direct = true}}};

}  // namespace

const ExerciseKind kMultiplicationKind{
    .word = "multiply",
    .arguments = "BASE A B",
    .example = "multiply 16 1A -3 --direct",
    .argument_count = 3,
    .more_allowed = false,
    .text_argument = 0,
    .slots = kMultiplicationSlots,
    .optional_word = "direct",
    .kind_example = "multiply:8",
    .says_precision = true,
    .answer_form = &kNumberAnswer,
    .answer_base = 0,
    .menu_items = kMultiplicationItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskMultiplication(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseMultiplication(arguments, choices)); },
    .draw = DrawMultiplication,
    .sentence =
        [](const Choices& choices, const DrawnWords& drawn) {
          return ArithmeticSentence(choices, drawn, ArithmeticOperation::kMultiplication, "перемножьте их",
                                    "Перемножьте");
        },
};
}  // namespace radix
