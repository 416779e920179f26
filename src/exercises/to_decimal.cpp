#include "exercises/to_decimal.h"

#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "core/convert_to_decimal.h"
#include "exercises/task_sentences.h"
#include "ui/prompts.h"
#include "ui/word_arguments.h"

namespace radix {

ToDecimalRequest AskToDecimal(Session& session, const Choices& choices) {
  const int base = AskBase(session);
  return {base, AskNumber(session, Ordinal::kAny, base), choices.precision};
}

ToDecimalRequest ParseToDecimal(Arguments arguments, const Choices& choices) {
  const int base = BaseArgument("основание", arguments[0]);
  return {base, NumeralArgument("число", arguments[1], base), choices.precision};
}

Solved Solve(const ToDecimalRequest& request, TextSink& report, TextSink&) {
  const WrittenAnswer written =
      SolveToDecimal(request.base, request.number.text, request.number.numeral, request.precision, report);
  return {Outcome::kDone, AnswerOf(kNumberAnswer, 10, written)};
}

namespace {

// A fraction of the base as its digits after the point: count digits, the last not 0.
struct BaseFraction {
  int digits = 0;
  long long units = 0;  // the fraction times base^digits
};

// The fractions of one or two digits (up to four in a base up to 4) whose
// decimal ends within the precision.
std::vector<BaseFraction> FractionsEndingInDecimal(int base, int precision) {
  std::vector<BaseFraction> fractions;
  const BigInt decimal_unit = IntegerPower(10, precision);
  long long unit = 1;
  for (int digits = 1; digits <= (base <= 4 ? 4 : 2); ++digits) {
    unit *= base;
    for (long long units = 1; units < unit; ++units) {
      if (units % base != 0 && BigInt(units) * decimal_unit % BigInt(unit) == 0) fractions.push_back({digits, units});
    }
  }
  return fractions;
}

// Those of the fractions with the count of digits that most of them have,
// so that every variant's fraction has as many digits.
std::vector<BaseFraction> OfCommonestDigits(const std::vector<BaseFraction>& fractions) {
  if (fractions.empty()) return {};
  std::map<int, int> count_of_digits;
  for (const BaseFraction& fraction : fractions) ++count_of_digits[fraction.digits];
  const auto commonest = std::max_element(count_of_digits.begin(), count_of_digits.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<BaseFraction> chosen;
  for (const BaseFraction& fraction : fractions) {
    if (fraction.digits == commonest->first) chosen.push_back(fraction);
  }
  return chosen;
}

}  // namespace

DrawnWords DrawToDecimal(RandomDraw& draw, const Choices& choices) {
  const int base = choices.base;
  const std::vector<BaseFraction> fractions = OfCommonestDigits(FractionsEndingInDecimal(base, choices.precision));
  std::string numeral =
      DrawNumeral(draw, base, WholeDigitsOfVariety(base, DigitsOfBase(base, 3, 3), fractions.size()), 0);
  if (fractions.empty()) return {numeral};
  const BaseFraction fraction = draw.Pick(std::span<const BaseFraction>(fractions));
  const std::string digits = WholeNumeral(base, fraction.units);
  return {numeral + "." + std::string(fraction.digits - digits.size(), '0') + digits};
}

namespace {

constexpr Slot kToDecimalSlots[] = {Slot::kBase};
constexpr MenuItem kToDecimalItems[] = {
    {1, 2, "   Перевод чисел из любой системы счисления в десятичную", CompletionKind::kConversion, {}}};

}  // namespace

const ExerciseKind kToDecimalKind{
    .word = "to-decimal",
    .arguments = "BASE NUMERAL",
    .example = "to-decimal 16 -1A.8",
    .argument_count = 2,
    .more_allowed = false,
    .text_argument = 0,
    .slots = kToDecimalSlots,
    .optional_word = nullptr,
    .kind_example = "to-decimal:8",
    .says_precision = true,
    .answer_form = &kNumberAnswer,
    .answer_base = 10,
    .menu_items = kToDecimalItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskToDecimal(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseToDecimal(arguments, choices)); },
    .draw = DrawToDecimal,
    .sentence =
        [](const Choices& choices, const DrawnWords& drawn) {
          return ConversionSentence(drawn[0], choices.base, 10, choices.precision);
        },
};
}  // namespace radix
