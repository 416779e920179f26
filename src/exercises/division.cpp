#include "exercises/division.h"

namespace radix {

DivisionRequest AskDivision(Session& session, const Choices& choices) { return {AskOperands(session, choices)}; }

DivisionRequest ParseDivision(Arguments arguments, const Choices& choices) {
  const Operands operands = ParseOperands(arguments, choices);
  RefuseZeroDivisor(operands);
  return {operands};
}

Outcome Solve(const DivisionRequest& request, TextSink& report, TextSink& scratch) {
  const Operands& given = request.operands;
  const DecimalPair& pair = given.decimals;
  if (DivisorIsZero(given)) {
    WriteGivenBeforeDivisionByZero(given, true, report);  // the dividend is converted before the division
    return Outcome::kDivisionByZero;
  }
  if (given.direct) {
    SolveDivisionDirect(given.base, given.numerals, given.precision, report);
    return Outcome::kDone;
  }
  return ToOutcome(SolveDivisionByDecimal(given.base, pair.x, pair.y, given.precision, report, scratch));
}

}  // namespace radix
