#include "exercises/multiplication.h"

namespace radix {

MultiplicationRequest AskMultiplication(Session& session, const Choices& choices) {
  return {AskOperands(session, choices)};
}

MultiplicationRequest ParseMultiplication(Arguments arguments, const Choices& choices) {
  return {ParseOperands(arguments, choices)};
}

Outcome Solve(const MultiplicationRequest& request, TextSink& report, TextSink& scratch) {
  return SolveOperands(request.operands, SolveMultiplicationDirect, SolveMultiplicationByDecimal, report, scratch);
}

DrawnWords DrawMultiplication(RandomDraw& draw, const DrawChoices& choices) {
  if (choices.direct) return DrawNumeralPair(draw, choices.base, 2, 2, 1);
  return DrawDecimalPair(draw, choices, 10, 99);
}

}  // namespace radix
