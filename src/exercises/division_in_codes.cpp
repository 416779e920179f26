#include "exercises/division_in_codes.h"

#include "core/convert_to_decimal.h"
#include "core/long_division.h"
#include "exercises/task_sentences.h"

namespace radix {

CodeDivisionRequest AskCodeDivision(Session& session, const Choices& choices) {
  return {AskBinaryOperands(session, choices)};
}

CodeDivisionRequest ParseCodeDivision(Arguments arguments, const Choices& choices) {
  const Operands operands = ParseBinaryOperands(arguments, choices);
  RefuseZeroDivisor(operands);
  return {operands};
}

Solved Solve(const CodeDivisionRequest& request, TextSink& report, TextSink& scratch) {
  const Operands& given = request.operands;
  const DecimalPair& pair = given.decimals;
  if (DivisorIsZero(given)) {
    WriteGivenBeforeDivisionByZero(given, false, report);  // the scaling, not a conversion, comes first
    return {Outcome::kDivisionByZero, {}};
  }
  if (given.direct)
    return SolvedDirect(given, SolveCodeDivisionDirect(given.numerals, given.precision, report, scratch));
  return SolvedByDecimal(given, ArithmeticOperation::kDivision,
                         SolveCodeDivisionByDecimal(pair.x, pair.y, given.precision, report, scratch));
}

namespace {

Real WithSign(RandomDraw& draw, const Real& magnitude) { return draw.Chance(1, 2) ? Real(-magnitude) : magnitude; }

DrawnWords DrawDecimalCodeDivision(RandomDraw& draw, const Choices& choices) {
  const FractionSet fractions = OfCommonestPlaces(EndingFractions(2, choices.precision));
  for (;;) {
    const Real x = WithSign(draw, DrawDecimal(draw, WholeSpan{4, 7}, fractions));
    const Real y = WithSign(draw, DrawDecimal(draw, WholeSpan{10, 15}, {}));
    if (IsGoodQuotient(2, x / y)) return {DecimalText(x), DecimalText(y)};
  }
}

std::string DrawSignedBinary(RandomDraw& draw, int integer_digits, int fraction_digits) {
  const std::string numeral = DrawNumeral(draw, 2, integer_digits, fraction_digits);
  return draw.Chance(1, 2) ? "-" + numeral : numeral;
}

DrawnWords DrawDirectCodeDivision(RandomDraw& draw) {
  for (;;) {
    const DrawnWords pair{DrawSignedBinary(draw, 4, 2), DrawSignedBinary(draw, 5, 0)};
    if (IsGoodQuotient(2, NumeralValue(2, pair[0]) / NumeralValue(2, pair[1]))) return pair;
  }
}

}  // namespace

DrawnWords DrawCodeDivision(RandomDraw& draw, const Choices& choices) {
  return choices.direct ? DrawDirectCodeDivision(draw) : DrawDecimalCodeDivision(draw, choices);
}

namespace {

std::string DivisionInCodesSentence(const Choices& choices, const DrawnWords& drawn) {
  const std::string numbers = choices.direct ? "двоичное число " + drawn[0] + " на двоичное число " + drawn[1]
                                             : "число " + drawn[0] + " на число " + drawn[1];
  Choices binary = choices;
  binary.base = 2;
  return "Разделите " + numbers + " в прямом и дополнительном кодах" +
         OperationDemand(binary, drawn, ArithmeticOperation::kDivision) + ".";
}

}  // namespace

namespace {

constexpr MenuItem kDivisionInCodesItems[] = {
    {2, 7, "   Деление в прямом и дополнительном кодах, с переводом из десятичной", CompletionKind::kDivision, {}},
    {2,
     8,
     "   Деление в прямом и дополнительном кодах, двоичные числа напрямую",
     CompletionKind::kDivision,
     {.direct = true}}};

}  // namespace

const ExerciseKind kDivisionInCodesKind{
    .word = "divide-codes",
    .arguments = "A B",
    .example = "divide-codes 0.25 0.5",
    .argument_count = 2,
    .more_allowed = false,
    .text_argument = 0,
    .slots = {},
    .optional_word = "direct",
    .kind_example = "divide-codes",
    .says_precision = true,
    .answer_form = &kNumberAnswer,
    .answer_base = 2,
    .menu_items = kDivisionInCodesItems,
    .choose = nullptr,
    .ask = [](Session& session, const Choices& choices) { return Ready(AskCodeDivision(session, choices)); },
    .parse = [](Arguments arguments, const Choices& choices) { return Ready(ParseCodeDivision(arguments, choices)); },
    .draw = DrawCodeDivision,
    .sentence = DivisionInCodesSentence,
};
}  // namespace radix
