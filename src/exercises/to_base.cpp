#include "exercises/to_base.h"

#include "core/convert_from_decimal.h"
#include "ui/prompts.h"
#include "ui/word_arguments.h"

namespace radix {

ToBaseRequest AskToBase(Session& session, const Choices& choices) {
  const int base = AskBase(session);
  return {base, AskLadderDecimal(session, Ordinal::kAny, choices.precision), choices.precision};
}

ToBaseRequest ParseToBase(Arguments arguments, const Choices& choices) {
  const int base = BaseArgument("основание", arguments[0]);
  return {base, LadderDecimalArgument("число", arguments[1], choices.precision), choices.precision};
}

Outcome Solve(const ToBaseRequest& request, TextSink& report, TextSink&) {
  SolveToBase(request.base, request.value, request.precision, report);
  return Outcome::kDone;
}

}  // namespace radix
