#include "exercises/count_digits.h"

#include <set>
#include <string>

#include "core/code_pages.h"
#include "core/digits.h"
#include "core/text_sink.h"
#include "exercises/carried_answer.h"
#include "exercises/exam_inputs.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr const char* kAboveOption = "--above";
constexpr const char* kZerosOption = "--zeros";
constexpr const char* kNonzeroOption = "--nonzero";

PowerSum CheckedPowerSum(int base, const std::string& text) {
  const PowerSumVerdict verdict = ParsePowerSum(base, text);
  if (!verdict.refusal.empty()) RefuseArgument("выражение", text, verdict.refusal);
  return verdict.sum;
}

int CheckedQueryDigit(std::string_view name, int base, std::string_view text) {
  const QueryDigitVerdict verdict = ParseQueryDigit(base, text);
  if (!verdict.refusal.empty()) RefuseArgument(name, text, verdict.refusal);
  return verdict.digit;
}

// The query of the options given; none of them asks for the last argument's digit.
DigitQuery GivenQuery(int base, const Choices& choices) {
  const int given = IsGiven(choices, kAboveOption) + IsGiven(choices, kZerosOption) + IsGiven(choices, kNonzeroOption);
  if (given > 1) throw BadInput{"count-digits: нужен только один из параметров --above, --zeros, --nonzero"};
  if (const std::optional<std::string_view> above = GivenValue(choices, kAboveOption)) {
    return {CountedKind::kAbove, CheckedQueryDigit(kAboveOption, base, *above)};
  }
  if (IsGiven(choices, kZerosOption)) return {CountedKind::kZeros, 0};
  return {CountedKind::kNonzero, 0};
}

bool AsksDigit(const Choices& choices) {
  return !IsGiven(choices, kAboveOption) && !IsGiven(choices, kZerosOption) && !IsGiven(choices, kNonzeroOption);
}

}  // namespace

CountDigitsRequest AskCountDigits(Session& session, const Choices&) {
  const int base = static_cast<int>(
      AskWhole(session, "Введите основание системы счисления (2-100): ", kLowestCountedBase, kHighestCountedBase));
  const std::string text = AskChecked(session, "введите выражение (например, 4^2014 + 2^2015 - 8): ",
                                      [&](const std::string& line) { return ParsePowerSum(base, line).refusal; });
  CountDigitsRequest request{ParsePowerSum(base, text).sum};
  const long long kind =
      AskWhole(session, "считать: 1 - цифру, 2 - цифры больше данной, 3 - нули, 4 - ненулевые цифры: ", 1, 4);
  request.query.kind = static_cast<CountedKind>(kind - 1);
  if (kind <= 2) {
    const std::string digit = AskChecked(
        session, "введите цифру: ", [&](const std::string& line) { return ParseQueryDigit(base, line).refusal; });
    request.query.digit = ParseQueryDigit(base, digit).digit;
  }
  return request;
}

CountDigitsRequest ParseCountDigits(Arguments arguments, const Choices& choices) {
  const int base = static_cast<int>(WholeArgument("основание", arguments[0], kLowestCountedBase, kHighestCountedBase));
  if (!AsksDigit(choices)) return {CheckedPowerSum(base, JoinedWords(arguments.subspan(1))), GivenQuery(base, choices)};
  if (arguments.size() < 3)
    throw BadInput{"count-digits: после выражения нужна цифра (или --above D, --zeros, --nonzero)"};
  const PowerSum sum = CheckedPowerSum(base, JoinedWords(arguments.subspan(1, arguments.size() - 2)));
  return {sum, {CountedKind::kDigit, CheckedQueryDigit("цифра", base, arguments.back())}};
}

Solved Solve(const CountDigitsRequest& request, TextSink& report, TextSink&) {
  CarriedAnswerSink page(report);
  const DigitCountResult result = SolveDigitCount(request.sum, request.query, page);
  return {Outcome::kDone, {&kNumberAnswer, 10, std::to_string(result.count), std::nullopt, page.Line()}};
}

namespace {

// A digit of the base as a task writes it: a character up to base 36, past it the value.
std::string CountedDigitText(int digit, int base) {
  return base > kHighestLetteredBase ? std::to_string(digit) : DigitText(digit, base);
}

// "3*49^700": a power of the base (the base itself, its square or cube) to a power.
std::string DrawnPowerTerm(RandomDraw& draw, int base, int power_of_base) {
  int root_power = draw.Between(1, 3);
  while (power_of_base % root_power != 0) --root_power;
  long long power_base = 1;
  for (int i = 0; i < root_power; ++i) power_base *= base;
  const int coefficient = draw.Between(1, 4) == 4 ? draw.Between(2, base - 1) : 1;
  return (coefficient > 1 ? std::to_string(coefficient) + "*" : "") + std::to_string(power_base) + "^" +
         std::to_string(power_of_base / root_power);
}

std::string DrawnPowerSum(RandomDraw& draw, int base) {
  std::set<int, std::greater<>> powers;
  for (int terms = draw.Between(2, 4); static_cast<int>(powers.size()) < terms;) powers.insert(draw.Between(100, 3000));
  std::string text;
  for (const int power : powers) {
    const bool minus = !text.empty() && draw.Between(0, 1) == 1;
    text += (text.empty() ? "" : minus ? " - " : " + ") + DrawnPowerTerm(draw, base, power);
  }
  if (draw.Between(0, 1) == 1) {
    text += (draw.Between(0, 1) == 1 ? " - " : " + ") + std::to_string(draw.Between(1, base * base * base - 1));
  }
  return text;
}

}  // namespace

DrawnWords DrawCountDigits(RandomDraw& draw, const Choices&) {
  for (;;) {
    const int drawn_base = draw.Between(5, 28);
    const int base = drawn_base == 28 ? 49 : drawn_base;
    const std::string text = DrawnPowerSum(draw, base);
    const PowerSumVerdict verdict = ParsePowerSum(base, text);
    if (!verdict.refusal.empty()) continue;
    const DigitQuery query{static_cast<CountedKind>(draw.Between(0, 3)), draw.Between(0, base - 2)};
    DiscardingSink quiet;
    if (SolveDigitCount(verdict.sum, query, quiet).count == 0) continue;
    DrawnWords words{std::to_string(base), text};
    switch (query.kind) {
      case CountedKind::kDigit: words.push_back(CountedDigitText(query.digit, base)); break;
      case CountedKind::kAbove: words.push_back(kAboveOption + ("=" + CountedDigitText(query.digit, base))); break;
      case CountedKind::kZeros: words.emplace_back(kZerosOption); break;
      case CountedKind::kNonzero: words.emplace_back(kNonzeroOption); break;
    }
    return words;
  }
}

namespace {

constexpr KindOption kCountDigitsOptions[] = {{kAboveOption, true}, {kZerosOption, false}, {kNonzeroOption, false}};
constexpr MenuItem kCountDigitsItems[] = {
    {4, 7, "   Количество цифр в записи значения выражения", CompletionKind::kExamTask, {}}};

// "цифр 4", "цифр со значением 40" past base 36.
std::string CountedDigitWords(int base, const std::string& digit) {
  return base > kHighestLetteredBase ? "цифр со значением " + digit : "цифр " + digit;
}

// The exam's sentence: "Значение выражения 4^2014 + 2^2015 - 8 записали в
// системе счисления с основанием 2. Сколько единиц содержится в этой записи?"
std::string CountDigitsSentence(const Choices&, const DrawnWords& drawn) {
  const int base = std::stoi(drawn[0]);
  const std::string& last = drawn[2];
  std::string what;
  if (last == kZerosOption) {
    what = "нулей";
  } else if (last == kNonzeroOption) {
    what = "ненулевых цифр";
  } else if (last.starts_with(kAboveOption)) {
    what = "цифр, больших " + last.substr(last.find('=') + 1) + ",";
  } else {
    what = base == 2 && last == "1" ? "единиц" : CountedDigitWords(base, last);
  }
  return "Значение выражения " + drawn[1] + " записали в системе счисления с основанием " + drawn[0] + ". Сколько " +
         what + " содержится в этой записи?";
}

}  // namespace

const ExerciseKind kCountDigitsKind{
    .word = "count-digits",
    .arguments = "BASE EXPRESSION DIGIT|--above D|--zeros|--nonzero",
    .example = "count-digits 2 \"4^2014 + 2^2015 - 8\" 1",
    .argument_count = 2,
    .more_allowed = true,
    .text_argument = 0,
    .slots = {},
    .optional_word = nullptr,
    .kind_example = "count-digits",
    .says_precision = false,
    .answer_form = &kNumberAnswer,
    .answer_base = 10,
    .menu_items = kCountDigitsItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskCountDigits(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseCountDigits(arguments, choices)); },
    .draw = DrawCountDigits,
    .sentence = CountDigitsSentence,
    .options = kCountDigitsOptions,
};

}  // namespace radix
