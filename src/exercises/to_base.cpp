#include "exercises/to_base.h"

#include "core/convert_from_decimal.h"
#include "ui/prompts.h"
#include "ui/word_arguments.h"

namespace radix {

ToBaseRequest AskToBase(Session& session, const Choices& choices) {
  const int base = AskBase(session);
  const Real value = AskDecimal(session, Ordinal::kAny);
  return {base, value, WorkingPrecision(choices.precision, {value})};
}

ToBaseRequest ParseToBase(Arguments arguments, const Choices& choices) {
  const int base = BaseArgument("основание", arguments[0]);
  const Real value = DecimalArgument("число", arguments[1]);
  return {base, value, WorkingPrecision(choices.precision, {value})};
}

Outcome Solve(const ToBaseRequest& request, TextSink& report, TextSink&) {
  SolveToBase(request.base, request.value, request.precision, report);
  return Outcome::kDone;
}

DrawnWords DrawToBase(RandomDraw& draw, const DrawChoices& choices) {
  const FractionSet fractions =
      choices.periodic ? PeriodicFractions(choices.base) : EndingFractions(choices.base, choices.precision);
  return {DecimalText(DrawDecimal(draw, 10, 999, fractions))};
}

}  // namespace radix
