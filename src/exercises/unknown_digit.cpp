#include "exercises/unknown_digit.h"

#include <string>

#include "core/code_pages.h"
#include "core/digits.h"
#include "core/text_sink.h"
#include "exercises/carried_answer.h"
#include "exercises/exam_inputs.h"
#include "exercises/list_answers.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr const char* kMultipleOption = "--multiple-of";
constexpr const char* kGreatestOption = "--greatest";

DigitExpression CheckedDigitExpression(int base, const std::string& text) {
  const DigitExpressionVerdict verdict = ParseDigitExpression(base, text);
  if (!verdict.refusal.empty()) RefuseArgument("выражение", text, verdict.refusal);
  return verdict.expression;
}

// "x = 4; 8767", "x = 3, y = 5; 1234", or "такой цифры нет".
std::string UnknownDigitResult(const UnknownDigitsResult& result) {
  if (!result.found) return "такой цифры нет";
  std::string text = "x = " + std::to_string(result.x);
  if (result.y) text += ", y = " + std::to_string(*result.y);
  return text + "; " + result.quotient.str();
}

}  // namespace

UnknownDigitRequest AskUnknownDigit(Session& session, const Choices&) {
  const int base = static_cast<int>(AskWhole(session, "Введите основание системы счисления (2-36): ", 2, 36));
  const std::string text =
      AskChecked(session, "введите выражение с неизвестной цифрой x (и y): ", [&](const std::string& line) {
        return ParseDigitExpression(base, line).refusal;
      });
  UnknownDigitRequest request{ParseDigitExpression(base, text).expression};
  request.multiple = AskWhole(session, "введите число, которому должно быть кратно значение: ", 1, kLargestMultiple);
  request.greatest = AskWhole(session, "искать 1 - наименьшие цифры, 2 - наибольшие: ", 1, 2) == 2;
  return request;
}

UnknownDigitRequest ParseUnknownDigit(Arguments arguments, const Choices& choices) {
  const int base = static_cast<int>(WholeArgument("основание", arguments[0], 2, kHighestLetteredBase));
  UnknownDigitRequest request{CheckedDigitExpression(base, JoinedWords(arguments.subspan(1)))};
  const std::optional<std::string_view> multiple = GivenValue(choices, kMultipleOption);
  if (!multiple) throw BadInput{"unknown-digit: нужен параметр --multiple-of M, число, которому кратно значение"};
  request.multiple = WholeArgument(kMultipleOption, *multiple, 1, kLargestMultiple);
  request.greatest = IsGiven(choices, kGreatestOption);
  return request;
}

Solved Solve(const UnknownDigitRequest& request, TextSink& report, TextSink&) {
  CarriedAnswerSink page(report);
  const UnknownDigitsResult result = SolveUnknownDigits(request.expression, request.multiple, request.greatest, page);
  const std::string statement = UnknownDigitResult(result);
  return {Outcome::kDone, {&kDigitsAnswer, 10, statement, std::nullopt, page.Line()}};
}

namespace {

// A numeral of the base of the given length, its leading digit not 0, with
// the unknown at a place drawn.
std::string UnknownDigitNumeral(RandomDraw& draw, int base, int length, char unknown) {
  std::string numeral;
  for (int place = 0; place < length; ++place) numeral += DigitText(draw.Between(place == 0 ? 1 : 0, base - 1), base);
  numeral[static_cast<size_t>(draw.Between(0, length - 1))] = unknown;
  return numeral;
}

// Whether the digits found come after the first ones tried.
bool TriesDigits(const UnknownDigitsResult& result, int base, bool greatest) {
  const auto tried = [&](int digit) { return greatest ? digit <= base - 2 : digit >= 2; };
  return result.found && (tried(result.x) || (result.y && tried(*result.y)));
}

}  // namespace

DrawnWords DrawUnknownDigit(RandomDraw& draw, const Choices& choices) {
  for (;;) {
    const int base = draw.Between(9, 23);
    const int count = draw.Between(1, 5) == 5 ? 3 : 2;
    std::string text;
    for (int i = 0; i < count; ++i) {
      const char unknown = choices.second_unknown && (i == 1 || (i == 2 && draw.Between(0, 1) == 1)) ? 'y' : 'x';
      text += (i == 0 ? "" : " + ") + UnknownDigitNumeral(draw, base, draw.Between(4, 5), unknown);
    }
    const long long multiple = draw.Between(5, 40);
    const bool greatest = draw.Between(0, 1) == 1;
    DiscardingSink quiet;
    const UnknownDigitsResult result =
        SolveUnknownDigits(ParseDigitExpression(base, text).expression, multiple, greatest, quiet);
    if (!TriesDigits(result, base, greatest)) continue;
    DrawnWords words{std::to_string(base), text, std::string(kMultipleOption) + "=" + std::to_string(multiple)};
    if (greatest) words.emplace_back(kGreatestOption);
    return words;
  }
}

namespace {

constexpr KindOption kUnknownDigitOptions[] = {{kMultipleOption, true}, {kGreatestOption, false}};
constexpr MenuItem kUnknownDigitItems[] = {
    {4, 6, "   Неизвестная цифра в записи чисел выражения", CompletionKind::kExamTask, {}}};

// The exam's sentence: "Операнды выражения записаны в системе счисления с
// основанием 15: 123x5 + 1x233. x — неизвестная цифра. Определите
// наименьшее x, при котором значение выражения кратно 14, и запишите
// частное от деления на 14 в десятичной системе."
std::string UnknownDigitSentence(const Choices& choices, const DrawnWords& drawn) {
  const std::string multiple = drawn[2].substr(drawn[2].find('=') + 1);
  const std::string extreme = drawn.size() > 3 ? "наибольшее" : "наименьшее";
  const std::string unknowns =
      choices.second_unknown
          ? "x и y — неизвестные цифры. Определите " + extreme + " x и при нём " + extreme + " y, при которых"
          : "x — неизвестная цифра. Определите " + extreme + " x, при котором";
  return "Операнды выражения записаны в системе счисления с основанием " + drawn[0] + ": " + drawn[1] + ". " +
         unknowns + " значение выражения кратно " + multiple + ", и запишите частное от деления на " + multiple +
         " в десятичной системе.";
}

}  // namespace

const ExerciseKind kUnknownDigitKind{
    .word = "unknown-digit",
    .arguments = "BASE EXPRESSION --multiple-of M [--greatest]",
    .example = "unknown-digit 15 \"123x5 + 1x233\" --multiple-of 14",
    .argument_count = 2,
    .more_allowed = true,
    .text_argument = 0,
    .slots = {},
    .optional_word = "2",
    .kind_example = "unknown-digit:2",
    .says_precision = false,
    .answer_form = &kDigitsAnswer,
    .answer_base = 10,
    .menu_items = kUnknownDigitItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskUnknownDigit(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseUnknownDigit(arguments, choices)); },
    .draw = DrawUnknownDigit,
    .sentence = UnknownDigitSentence,
    .options = kUnknownDigitOptions,
};

}  // namespace radix
