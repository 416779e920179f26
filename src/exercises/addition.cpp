/*
 * Ties addition to the shared operand code: asking, parsing and solving are passed on, the last
 * with addition's two solvers, and only the ranges of drawn numbers are chosen here, by the direct
 * flag.
 */
#include "exercises/addition.h"

namespace radix {

AdditionRequest AskAddition(Session& session, const Choices& choices) { return {AskOperands(session, choices)}; }

AdditionRequest ParseAddition(Arguments arguments, const Choices& choices) {
  return {ParseOperands(arguments, choices)};
}

Outcome Solve(const AdditionRequest& request, TextSink& report, TextSink& scratch) {
  return SolveOperands(request.operands, SolveAdditionDirect, SolveAdditionByDecimal, report, scratch);
}

DrawnWords DrawAddition(RandomDraw& draw, const DrawChoices& choices) {
  if (choices.direct) return DrawNumeralPair(draw, choices.base, 2, 3, 2);
  return DrawDecimalPair(draw, choices, 10, 999);
}

}  // namespace radix
