#include "exercises/sum_task.h"

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/input_limits.h"
#include "core/sum_across_bases.h"
#include "exercises/answer_capture.h"
#include "exercises/numbers_across_bases.h"
#include "ui/prompts.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr const char* kToOption = "--to";

}  // namespace

SumTaskRequest AskSumTask(Session& session, const Choices& choices) {
  SumTaskRequest request{AskNumbersInBases(session, AskHowManyNumbers(session)), std::nullopt, choices.precision};
  const std::string range = "(2-" + std::to_string(kHighestBase) + ")";
  const int base = static_cast<int>(AskWholeNumber(session, "В какой системе счисления нужна сумма? " + range + ": ", 2,
                                                   kHighestBase, "ОШИБКА, основание должно быть " + range));
  if (base != 10) request.to_base = base;
  return request;
}

SumTaskRequest ParseSumTask(Arguments arguments, const Choices& choices) {
  if (arguments.size() > kMostNumbers) {
    throw BadInput{"sum: чисел может быть от 2 до 10, а дано " + std::to_string(arguments.size())};
  }
  SumTaskRequest request{NumbersInBasesArguments(arguments), std::nullopt, choices.precision};
  if (const std::optional<std::string_view> to = GivenValue(choices, kToOption)) {
    request.to_base = BaseArgument(kToOption, *to);
  }
  return request;
}

Solved Solve(const SumTaskRequest& request, TextSink& report, TextSink&) {
  LastLineSink page(report);
  const SumAcrossBases sum = SolveSumAcrossBases(request.numbers, request.to_base, request.precision, page);
  const int base = request.to_base.value_or(10);
  const std::string result = sum.numeral ? *sum.numeral : DecimalResult(sum.sum, request.precision);
  return {Outcome::kDone, AnswerOf(kNumberAnswer, base, {page.LastLine(), result}, sum.sum)};
}

DrawnWords DrawSumTask(RandomDraw& draw, const Choices& choices) {
  DrawnWords words;
  for (int i = 0; i < choices.count; ++i) words.push_back(WrittenInExamBase(draw, draw.Between(10, 9999)));
  if (choices.base != 10) words.push_back(std::string(kToOption) + "=" + std::to_string(choices.base));
  return words;
}

namespace {

std::string SumTaskSentence(const Choices& choices, const DrawnWords& drawn) {
  std::string numbers;
  for (const std::string& word : drawn) {
    if (!word.starts_with("--")) numbers += (numbers.empty() ? "" : " + ") + NumberInBaseWords(word);
  }
  const int base = choices.base;
  return "Вычислите сумму " + numbers + " (в скобках - основание системы счисления). Ответ запишите" +
         WindowsToUtf8(InBaseWords(base)) + ".";
}

constexpr Slot kSumTaskSlots[] = {Slot::kCount, Slot::kAnswerBase};
constexpr KindOption kSumTaskOptions[] = {{kToOption, true}};
constexpr MenuItem kSumTaskItems[] = {
    {4, 1, "   Сумма чисел в разных системах счисления", CompletionKind::kExamTask, {}}};

}  // namespace

const ExerciseKind kSumTaskKind{
    .word = "sum",
    .arguments = "[--to BASE] BASE:NUMERAL...",
    .example = "sum --to 2 2:10111101 8:1101 16:111",
    .argument_count = 2,
    .more_allowed = true,
    .text_argument = 0,
    .slots = kSumTaskSlots,
    .optional_word = nullptr,
    .kind_example = "sum:3:2",
    .says_precision = false,
    .answer_form = &kNumberAnswer,
    .answer_base = 0,
    .menu_items = kSumTaskItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskSumTask(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseSumTask(arguments, choices)); },
    .draw = DrawSumTask,
    .sentence = SumTaskSentence,
    .options = kSumTaskOptions,
};

}  // namespace radix
