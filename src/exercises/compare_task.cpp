#include "exercises/compare_task.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "exercises/answer_capture.h"
#include "exercises/numbers_across_bases.h"
#include "ui/menu.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr size_t kComparedNumbers = 3;  // as the exam gives them

}  // namespace

bool ChooseExtreme(Session& session, Choices& choices) {
  const Menu menu{"Какое число найти?", {"   Наибольшее из чисел", "   Наименьшее из чисел"}, 30};
  const std::optional<int> choice = ChooseFromMenu(session, menu);
  if (!choice) return false;
  choices.extreme = *choice == 1 ? Extreme::kLargest : Extreme::kSmallest;
  return true;
}

namespace {

Extreme ExtremeArgument(std::string_view word) {
  if (word == "max") return Extreme::kLargest;
  if (word == "min") return Extreme::kSmallest;
  RefuseArgument("что найти", word, "нужно max или min");
}

}  // namespace

CompareTaskRequest AskCompareTask(Session& session, const Choices& choices) {
  return {choices.extreme, AskNumbersInBases(session, AskHowManyNumbers(session)), choices.precision};
}

CompareTaskRequest ParseCompareTask(Arguments arguments, const Choices& choices) {
  const Extreme extreme = ExtremeArgument(arguments[0]);
  const Arguments numbers = arguments.subspan(1);
  if (numbers.size() > kMostNumbers) {
    throw BadInput{"compare: чисел может быть от 2 до 10, а дано " + std::to_string(numbers.size())};
  }
  return {extreme, NumbersInBasesArguments(numbers), choices.precision};
}

Solved Solve(const CompareTaskRequest& request, TextSink& report, TextSink&) {
  LastLineSink page(report);
  const ComparedNumbers compared = SolveCompareAcrossBases(request.numbers, request.extreme, request.precision, page);
  const std::string result = DecimalResult(compared.value, request.precision);
  return {Outcome::kDone, AnswerOf(kNumberAnswer, 10, {page.LastLine(), result}, compared.value)};
}

DrawnWords DrawCompareTask(RandomDraw& draw, const Choices&) {
  const int middle = draw.Chance(1, 2) ? draw.Between(20, 99) : draw.Between(100, 9000);
  const int spread = std::max(5, middle / 8);
  std::set<int> values;
  while (values.size() < kComparedNumbers)
    values.insert(draw.Between(std::max(10, middle - spread), std::min(9999, middle + spread)));
  std::vector<int> order(values.begin(), values.end());
  for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[draw.Below(i)]);
  DrawnWords words;
  for (int value : order) words.push_back(WrittenInExamBase(draw, value));
  return words;
}

namespace {

std::string CompareTaskSentence(const Choices& choices, const DrawnWords& drawn) {
  const char* which = choices.extreme == Extreme::kLargest ? "наибольшее" : "наименьшее";
  return std::string("Среди чисел ") + ListOfNumbersWords(drawn) +
         " (в скобках - основание системы счисления) найдите " + which + " и запишите его в десятичной системе.";
}

constexpr Slot kCompareTaskSlots[] = {Slot::kExtreme};
constexpr MenuItem kCompareTaskItems[] = {
    {4, 2, "   Наибольшее или наименьшее из чисел в разных системах счисления", CompletionKind::kExamTask, {}}};

}  // namespace

const ExerciseKind kCompareTaskKind{
    .word = "compare",
    .arguments = "max|min BASE:NUMERAL...",
    .example = "compare max 16:23 8:32 2:11110",
    .argument_count = 3,
    .more_allowed = true,
    .text_argument = 0,
    .slots = kCompareTaskSlots,
    .optional_word = nullptr,
    .kind_example = "compare:max",
    .says_precision = false,
    .answer_form = &kNumberAnswer,
    .answer_base = 10,
    .menu_items = kCompareTaskItems,
    .choose = ChooseExtreme,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskCompareTask(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseCompareTask(arguments, choices)); },
    .draw = DrawCompareTask,
    .sentence = CompareTaskSentence,
};

}  // namespace radix
