#include "exercises/division.h"

#include "ui/prompt_messages.h"

namespace radix {

const char* DecimalDivisionRefusal(const Real& x, const Real& y) {
  return y == 0 || QuotientFitsLadder(x, y) ? nullptr : kQuotientTooLarge;
}

DivisionRequest AskDivision(Session& session, const Choices& choices) {
  return {AskOperands(session, choices, DecimalDivisionRefusal)};
}

DivisionRequest ParseDivision(Arguments arguments, const Choices& choices) {
  const Operands operands = ParseOperands(arguments, choices, DecimalDivisionRefusal);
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
