#include "exercises/count_between_task.h"

#include <optional>
#include <utility>

#include "exercises/answer_capture.h"
#include "exercises/numbers_across_bases.h"
#include "ui/menu.h"
#include "ui/prompts.h"

namespace radix {

namespace {

constexpr const char* kInclusiveOption = "--inclusive";
constexpr GivenOption kInclusiveGiven[] = {{kInclusiveOption, ""}};

CountedEnds CountedEndsOf(const Choices& choices) {
  return IsGiven(choices, kInclusiveOption) ? CountedEnds::kIncluded : CountedEnds::kExcluded;
}

}  // namespace

bool ChooseCountedEnds(Session& session, Choices& choices) {
  const Menu menu{"Какие числа считать?", {"   Строго между двумя числами", "   Вместе с самими числами"}, 30};
  const std::optional<int> choice = ChooseFromMenu(session, menu);
  if (!choice) return false;
  if (*choice == 2) choices.options = kInclusiveGiven;
  return true;
}

CountBetweenTaskRequest AskCountBetweenTask(Session& session, const Choices& choices) {
  std::vector<NumberInBase> ends = AskNumbersInBases(session, 2);
  return {std::move(ends[0]), std::move(ends[1]), CountedEndsOf(choices), choices.precision};
}

CountBetweenTaskRequest ParseCountBetweenTask(Arguments arguments, const Choices& choices) {
  std::vector<NumberInBase> ends = NumbersInBasesArguments(arguments);
  return {std::move(ends[0]), std::move(ends[1]), CountedEndsOf(choices), choices.precision};
}

Solved Solve(const CountBetweenTaskRequest& request, TextSink& report, TextSink&) {
  LastLineSink page(report);
  const CountBetween count = SolveCountBetween(request.a, request.b, request.ends, request.precision, page);
  return {Outcome::kDone, AnswerOf(kNumberAnswer, 10, {page.LastLine(), count.count.str()}, Real(count.count))};
}

DrawnWords DrawCountBetweenTask(RandomDraw& draw, const Choices&) {
  const int low = draw.Between(10, 9980);
  const int high = low + draw.Between(1, 13);
  DrawnWords words{WrittenInExamBase(draw, low), WrittenInExamBase(draw, high)};
  if (draw.Chance(1, 2)) std::swap(words[0], words[1]);
  return words;
}

namespace {

std::string CountBetweenTaskSentence(const Choices&, const DrawnWords& drawn) {
  return "Сколько целых чисел x удовлетворяют неравенству " + NumberInBaseWords(drawn[0]) + " < x < " +
         NumberInBaseWords(drawn[1]) + " (в скобках - основание системы счисления)?";
}

constexpr KindOption kCountBetweenTaskOptions[] = {{kInclusiveOption, false}};
constexpr MenuItem kCountBetweenTaskItems[] = {
    {4, 3, "   Количество целых чисел между двумя числами", CompletionKind::kExamTask, {}}};

}  // namespace

const ExerciseKind kCountBetweenTaskKind{
    .word = "count-between",
    .arguments = "[--inclusive] BASE:A BASE:B",
    .example = "count-between 2:10111100 16:BF",
    .argument_count = 2,
    .more_allowed = false,
    .text_argument = 0,
    .slots = {},
    .optional_word = nullptr,
    .kind_example = "count-between",
    .says_precision = false,
    .answer_form = &kNumberAnswer,
    .answer_base = 10,
    .menu_items = kCountBetweenTaskItems,
    .choose = ChooseCountedEnds,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskCountBetweenTask(session, choices)); },
    .parse = [](Arguments arguments,
                const Choices& choices) { return Ready(ParseCountBetweenTask(arguments, choices)); },
    .draw = DrawCountBetweenTask,
    .sentence = CountBetweenTaskSentence,
    .options = kCountBetweenTaskOptions,
};

}  // namespace radix
