// Any base to decimal: a base and a number of that base.
#pragma once

#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"
#include "exercises/number_drawing.h"
#include "ui/input_rules.h"

namespace radix {

class TextSink;
struct Session;

struct ToDecimalRequest {
  int base = 10;
  TypedNumber number;
  int precision = kDefaultPrecision;
};

ToDecimalRequest AskToDecimal(Session& session, const Choices& choices);
ToDecimalRequest ParseToDecimal(Arguments arguments, const Choices& choices);  // BASE NUMERAL
// The numeral of a task: two or three integer digits of the base (in a base
// below 5 any number from the base to 99) and, where the base has them,
// fraction digits whose decimal ends within the precision.
DrawnWords DrawToDecimal(RandomDraw& draw, const Choices& choices);
Solved Solve(const ToDecimalRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kToDecimalKind;

}  // namespace radix
