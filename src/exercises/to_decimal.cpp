#include "exercises/to_decimal.h"

#include "core/convert_to_decimal.h"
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

Outcome Solve(const ToDecimalRequest& request, TextSink& report, TextSink&) {
  SolveToDecimal(request.base, request.number.text, request.number.numeral, request.precision, report);
  return Outcome::kDone;
}

}  // namespace radix
