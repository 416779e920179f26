#include "exercises/to_base.h"

#include "core/convert_from_decimal.h"
#include "exercises/task_sentences.h"
#include "ui/prompts.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

ToBaseRequest ToBaseRequestOf(int base, const Real& value, const Choices& choices) {
  return {base, value, WorkingPrecision(choices.precision, {value})};
}

}  // namespace

ToBaseRequest AskToBase(Session& session, const Choices& choices) {
  const int base = AskBase(session);
  return ToBaseRequestOf(base, AskDecimal(session, Ordinal::kAny), choices);
}

ToBaseRequest ParseToBase(Arguments arguments, const Choices& choices) {
  const int base = BaseArgument("основание", arguments[0]);
  return ToBaseRequestOf(base, DecimalArgument("число", arguments[1]), choices);
}

Solved Solve(const ToBaseRequest& request, TextSink& report, TextSink&) {
  const WrittenAnswer written = SolveToBase(request.base, request.value, request.precision, report);
  return {Outcome::kDone, AnswerOf(kNumberAnswer, request.base, written, request.value)};
}

DrawnWords DrawToBase(RandomDraw& draw, const Choices& choices) {
  const FractionSet fractions =
      choices.periodic ? PeriodicFractions(choices.base) : EndingFractions(choices.base, choices.precision);
  return {DecimalText(DrawDecimal(draw, DecimalWholes(choices.base, 3), OfCommonestPlaces(fractions)))};
}

namespace {

constexpr Slot kToBaseSlots[] = {Slot::kBase};
constexpr MenuItem kToBaseItems[] = {
    {1, 1, "   Перевод чисел из десятичной системы счисления в любую", CompletionKind::kConversion, {}}};

}  // namespace

const ExerciseKind kToBaseKind{
    .word = "to-base",
    .arguments = "BASE DECIMAL",
    .example = "to-base 2 12.375",
    .argument_count = 2,
    .more_allowed = false,
    .text_argument = 0,
    .slots = kToBaseSlots,
    .optional_word = "periodic",
    .kind_example = "to-base:2:periodic",
    .says_precision = true,
    .answer_form = &kNumberAnswer,
    .answer_base = 0,
    .menu_items = kToBaseItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskToBase(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseToBase(arguments, choices)); },
    .draw = DrawToBase,
    .sentence =
        [](const Choices& choices, const DrawnWords& drawn) {
          return ConversionSentence(drawn[0], 10, choices.base, choices.precision);
        },
};
}  // namespace radix
