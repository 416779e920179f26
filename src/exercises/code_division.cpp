#include "exercises/code_division.h"

#include "core/long_division.h"
#include "ui/prompt_messages.h"

namespace radix {

const char* CodeDivisionRefusal(const TypedPair& pair) {
  return IsZeroNumeral(pair.b) || DividendFitsCodes(pair.a, pair.b) ? nullptr : kDividendLargerThanDivisor;
}

CodeDivisionRequest AskCodeDivision(Session& session, const Choices& choices) {
  return {AskBinaryOperands(session, choices, CodeDivisionRefusal)};
}

CodeDivisionRequest ParseCodeDivision(Arguments arguments, const Choices& choices) {
  const Operands operands = ParseBinaryOperands(arguments, choices, CodeDivisionRefusal);
  RefuseZeroDivisor(operands);
  return {operands};
}

Outcome Solve(const CodeDivisionRequest& request, TextSink& report, TextSink& scratch) {
  const Operands& given = request.operands;
  const DecimalPair& pair = given.decimals;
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

}  // namespace radix
