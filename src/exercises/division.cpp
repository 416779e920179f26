#include "exercises/division.h"

#include "core/base_names.h"
#include "core/convert_to_decimal.h"
#include "exercises/task_sentences.h"

namespace radix {

DivisionRequest AskDivision(Session& session, const Choices& choices) { return {AskOperands(session, choices)}; }

DivisionRequest ParseDivision(Arguments arguments, const Choices& choices) {
  const Operands operands = ParseOperands(arguments, choices);
  RefuseZeroDivisor(operands);
  return {operands};
}

Solved Solve(const DivisionRequest& request, TextSink& report, TextSink& scratch) {
  const Operands& given = request.operands;
  const DecimalPair& pair = given.decimals;
  if (DivisorIsZero(given)) {
    WriteGivenBeforeDivisionByZero(given, true, report);  // the dividend is converted before the division
    return {Outcome::kDivisionByZero, {}};
  }
  if (given.direct)
    return SolvedDirect(given, SolveDivisionDirect(given.base, given.numerals, given.precision, report));
  return SolvedByDecimal(given, ArithmeticOperation::kDivision,
                         SolveDivisionByDecimal(given.base, pair.x, pair.y, given.precision, report, scratch));
}

namespace {

DrawnWords DrawDecimalDivision(RandomDraw& draw, const Choices& choices) {
  const FractionSet fractions = EndingFractions(choices.base, choices.precision);
  const FractionSet none;
  for (;;) {
    const Real x = DrawDecimal(draw, 10, 999, draw.Chance(1, 2) ? fractions : none);
    const Real y = DrawDecimal(draw, 2, 20, draw.Chance(1, 3) ? fractions : none);
    if (x != y && IsGoodQuotient(choices.base, x / y)) return {DecimalText(x), DecimalText(y)};
  }
}

DrawnWords DrawDirectDivision(RandomDraw& draw, const Choices& choices) {
  const int base = choices.base;
  const int longer = base == 2 ? 2 : 0;  // binary numerals of two or three digits are too small a task
  for (;;) {
    const DrawnWords pair{DrawNumeral(draw, base, draw.Between(2, 3) + longer, draw.Between(0, 1)),
                          DrawNumeral(draw, base, draw.Between(1, 2) + longer / 2, 0)};
    const Real y = NumeralValue(base, pair[1]);
    if (y == 1 || pair[0] == pair[1] || (base > 10 && !HasLetterAndZero(pair))) continue;
    if (IsGoodQuotient(base, NumeralValue(base, pair[0]) / y)) return pair;
  }
}

}  // namespace

DrawnWords DrawDivision(RandomDraw& draw, const Choices& choices) {
  return choices.direct ? DrawDirectDivision(draw, choices) : DrawDecimalDivision(draw, choices);
}

namespace {

std::string DivisionSentence(const Choices& choices, const DrawnWords& drawn) {
  if (!choices.direct) return ArithmeticSentence(choices, drawn, "разделите первое на второе", "");
  const int base = choices.base;
  if (!HasBaseAdjective(base))
    return "Разделите число " + drawn[0] + " на число " + drawn[1] + " " + BaseWords(base, BaseForm::kIn) + ".";
  return "Разделите " + QualifiedByBase(base, "число " + drawn[0], "ое") + " на " +
         QualifiedByBase(base, "число " + drawn[1], "ое") + ".";
}

}  // namespace

namespace {

constexpr Slot kDivisionSlots[] = {Slot::kBase};
constexpr MenuItem kDivisionItems[] = {
    {2, 5, "   Деление чисел в любой системе счисления, с переводом из десятичной", CompletionKind::kDivision, {}},
    {2, 6, "   Деление чисел в любой системе счисления напрямую", CompletionKind::kDivision, {.direct = true}}};

}  // namespace

const ExerciseKind kDivisionKind{
    .word = "divide",
    .arguments = "BASE A B",
    .example = "divide 10 5 0.3",
    .argument_count = 3,
    .more_allowed = false,
    .text_argument = 0,
    .slots = kDivisionSlots,
    .optional_word = "direct",
    .kind_example = "divide:2:direct",
    .says_precision = true,
    .answer_form = &kNumberAnswer,
    .answer_base = 0,
    .menu_items = kDivisionItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskDivision(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseDivision(arguments, choices)); },
    .draw = DrawDivision,
    .sentence = DivisionSentence,
};
}  // namespace radix
