#include "exercises/division.h"

#include "core/base_names.h"
#include "core/convert_to_decimal.h"
#include "exercises/task_sentences.h"

namespace radix {

DivisionRequest AskDivision(Session& session, const Choices& choices) { return {AskOperands(session, choices)}; }

DivisionRequest ParseDivision(Arguments arguments, const Choices& choices) {
  const Operands operands = ParseOperands(arguments, choices);
  // Comes after the parsing, so a malformed number is reported ahead of a zero divisor.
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
  const FractionSet fractions = OfCommonestPlaces(EndingFractions(choices.base, choices.precision));
  const WholeSpan dividends = DecimalWholes(choices.base, 3);
  const WholeSpan divisors = DecimalWholes(choices.base, 1);
  for (;;) {
    const Real x = DrawDecimal(draw, dividends, fractions);
    const Real y = DrawDecimal(draw, divisors, {});
    if (y != 1 && IsGoodQuotient(choices.base, x / y)) return {DecimalText(x), DecimalText(y)};
  }
}

DrawnWords DrawDirectDivision(RandomDraw& draw, const Choices& choices) {
  const int base = choices.base;
  for (;;) {
    const DrawnWords pair{DrawNumeral(draw, base, DigitsOfBase(base, 3, 3), DigitsOfBase(base, 1, 1)),
                          DrawNumeral(draw, base, DigitsOfBase(base, 2, 1), 0)};
    const Real y = NumeralValue(base, pair[1]);
    if (base > 10 && !HasLetterAndZero(pair)) continue;
    if (IsGoodQuotient(base, NumeralValue(base, pair[0]) / y)) return pair;
  }
}

}  // namespace

DrawnWords DrawDivision(RandomDraw& draw, const Choices& choices) {
  return choices.direct ? DrawDirectDivision(draw, choices) : DrawDecimalDivision(draw, choices);
}

namespace {

std::string DivisionSentence(const Choices& choices, const DrawnWords& drawn) {
  constexpr ArithmeticOperation kDivide = ArithmeticOperation::kDivision;
  if (!choices.direct) return ArithmeticSentence(choices, drawn, kDivide, "разделите первое на второе", "");
  const int base = choices.base;
  const std::string demand = OperationDemand(choices, drawn, kDivide) + ".";
  if (!HasBaseAdjective(base))
    return "Разделите число " + drawn[0] + " на число " + drawn[1] + " " + BaseWords(base, BaseForm::kIn) + demand;
  return "Разделите " + QualifiedByBase(base, "число " + drawn[0], "ое") + " на " +
         QualifiedByBase(base, "число " + drawn[1], "ое") + demand;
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
