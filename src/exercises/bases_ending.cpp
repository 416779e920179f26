#include "exercises/bases_ending.h"

#include <string>

#include "core/digits.h"
#include "core/text_sink.h"
#include "exercises/carried_answer.h"
#include "exercises/list_answers.h"

namespace radix {

BasesEndingRequest ParseBasesEnding(Arguments arguments, const Choices&) {
  return {ParseBasesRequest(arguments, true)};
}

Solved Solve(const BasesEndingRequest& request, TextSink& report, TextSink&) {
  CarriedAnswerSink page(report);
  const UnknownBasesResult result = SolveBasesEnding(request.given.number, request.given.digits, page);
  return {Outcome::kDone, BasesAnswer(result, page.Line())};
}

DrawnWords DrawBasesEnding(RandomDraw& draw, const Choices&) {
  for (;;) {
    const int base = draw.Between(3, 20);
    const int number = draw.Between(20, 999);
    const int places = draw.Between(1, 2);
    std::string ending;
    int rest = number;
    for (int i = 0; i < places; ++i, rest /= base) ending.insert(0, DigitText(rest % base, base));
    if (ending.find_first_not_of("0123456789") != std::string::npos || ending.starts_with('0')) continue;
    DiscardingSink quiet;
    const UnknownBasesResult result = SolveBasesEnding(number, ParseBaseDigits(ending, true), quiet);
    if (result.every_base_above || result.bases.size() > 4) continue;
    return {std::to_string(number), ending};
  }
}

namespace {

constexpr MenuItem kBasesEndingItems[] = {
    {4, 8, "   Основания, в которых запись числа оканчивается данными цифрами", CompletionKind::kExamTask, {}}};

}  // namespace

const ExerciseKind kBasesEndingKind{
    .word = "bases-ending",
    .arguments = "NUMBER DIGITS",
    .example = "bases-ending 71 13",
    .argument_count = 2,
    .more_allowed = false,
    .text_argument = 0,
    .slots = {},
    .optional_word = nullptr,
    .kind_example = "bases-ending",
    .says_precision = false,
    .answer_form = &kBasesAnswer,
    .answer_base = 10,
    .menu_items = kBasesEndingItems,
    .choose = nullptr,
    .ask =
        [](Session& session, const Choices&) {
          return Ready(BasesEndingRequest{AskBasesRequest(session, "введите последние цифры его записи: ", true)});
        },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseBasesEnding(arguments, choices)); },
    .draw = DrawBasesEnding,
    .sentence =
        [](const Choices&, const DrawnWords& drawn) {
          return "Укажите в порядке возрастания все основания систем счисления, в которых запись числа " + drawn[0] +
                 " оканчивается на " + drawn[1] + ".";
        },
};

}  // namespace radix
