#include "exercises/find_base.h"

#include <string>

#include "core/digits.h"
#include "core/text_sink.h"
#include "exercises/carried_answer.h"
#include "exercises/list_answers.h"

namespace radix {

FindBaseRequest ParseFindBase(Arguments arguments, const Choices&) { return {ParseBasesRequest(arguments, false)}; }

Solved Solve(const FindBaseRequest& request, TextSink& report, TextSink&) {
  CarriedAnswerSink page(report);
  const UnknownBasesResult result = SolveFindBase(request.given.number, request.given.digits, page);
  return {Outcome::kDone, BasesAnswer(result, page.Line())};
}

DrawnWords DrawFindBase(RandomDraw& draw, const Choices&) {
  for (;;) {
    const int base = draw.Between(3, 20);
    const int length = draw.Between(2, 4);
    std::string numeral;
    long long value = 0;
    for (int place = 0; place < length; ++place) {
      const int digit = draw.Between(place == 0 ? 1 : 0, std::min(base, 10) - 1);
      numeral += DigitText(digit, base);
      value = value * base + digit;
    }
    DiscardingSink quiet;
    const UnknownBasesResult result = SolveFindBase(value, ParseBaseDigits(numeral, false), quiet);
    if (result.bases.size() != 1 || result.every_base_above) continue;
    return {std::to_string(value), numeral};
  }
}

namespace {

constexpr MenuItem kFindBaseItems[] = {
    {4, 9, "   Основание, в котором число записывается данной записью", CompletionKind::kExamTask, {}}};

}  // namespace

const ExerciseKind kFindBaseKind{
    .word = "find-base",
    .arguments = "NUMBER NUMERAL",
    .example = "find-base 25 100",
    .argument_count = 2,
    .more_allowed = false,
    .text_argument = 0,
    .slots = {},
    .optional_word = nullptr,
    .kind_example = "find-base",
    .says_precision = false,
    .answer_form = &kBasesAnswer,
    .answer_base = 10,
    .menu_items = kFindBaseItems,
    .choose = nullptr,
    .ask =
        [](Session& session, const Choices&) {
          return Ready(
              FindBaseRequest{AskBasesRequest(session, "введите запись числа в неизвестной системе: ", false)});
        },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseFindBase(arguments, choices)); },
    .draw = DrawFindBase,
    .sentence =
        [](const Choices&, const DrawnWords& drawn) {
          return "В системе счисления с некоторым основанием число " + drawn[0] + " записывается как " + drawn[1] +
                 ". Укажите основание.";
        },
};

}  // namespace radix
