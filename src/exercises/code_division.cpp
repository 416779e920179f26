#include "exercises/code_division.h"

#include "core/convert_to_decimal.h"
#include "core/long_division.h"

namespace radix {

CodeDivisionRequest AskCodeDivision(Session& session, const Choices& choices) {
  return {AskBinaryOperands(session, choices)};
}

CodeDivisionRequest ParseCodeDivision(Arguments arguments, const Choices& choices) {
  const Operands operands = ParseBinaryOperands(arguments, choices);
  RefuseZeroDivisor(operands);
  return {operands};
}

Outcome Solve(const CodeDivisionRequest& request, TextSink& report, TextSink& scratch) {
  const Operands& given = request.operands;
  const DecimalPair& pair = given.decimals;
  // Tested ahead of both solvers, so neither is handed a zero divisor.
  if (DivisorIsZero(given)) {
    WriteGivenBeforeDivisionByZero(given, false, report);  // the scaling, not a conversion, comes first
    return Outcome::kDivisionByZero;
  }
  if (given.direct) {
    SolveCodeDivisionDirect(given.numerals, given.precision, report, scratch);
    return Outcome::kDone;
  }
  return ToOutcome(SolveCodeDivisionByDecimal(pair.x, pair.y, given.precision, report, scratch));
}

namespace {

// The explicit Real gives both branches one type, whatever unary minus returns.
Real WithSign(RandomDraw& draw, const Real& magnitude) { return draw.Chance(1, 2) ? Real(-magnitude) : magnitude; }

DrawnWords DrawDecimalCodeDivision(RandomDraw& draw, const DrawChoices& choices) {
  const FractionSet fractions = EndingFractions(2, choices.precision);
  for (;;) {
    const Real x = WithSign(draw, DrawDecimal(draw, 0, 15, fractions));
    const Real y = WithSign(draw, DrawDecimal(draw, 0, 15, fractions));
    // The comparison comes first for a reason: it is false when y is zero, so x / y is not worked
    // out then.
    if (abs(x) < abs(y) && IsGoodQuotient(2, x / y)) return {DecimalText(x), DecimalText(y)};
  }
}

std::string DrawSignedBinary(RandomDraw& draw) {
  const std::string numeral = DrawNumeral(draw, 2, draw.Between(1, 4), draw.Between(0, 2));
  return draw.Chance(1, 2) ? "-" + numeral : numeral;
}

DrawnWords DrawDirectCodeDivision(RandomDraw& draw) {
  for (;;) {
    const DrawnWords pair{DrawSignedBinary(draw), DrawSignedBinary(draw)};
    const Real x = NumeralValue(2, pair[0]);
    const Real y = NumeralValue(2, pair[1]);
    if (abs(x) < abs(y) && IsGoodQuotient(2, x / y)) return pair;
  }
}

}  // namespace

DrawnWords DrawCodeDivision(RandomDraw& draw, const DrawChoices& choices) {
  return choices.direct ? DrawDirectCodeDivision(draw) : DrawDecimalCodeDivision(draw, choices);
}

}  // namespace radix
