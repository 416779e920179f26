// Decimal to any base: a base and a decimal number that fits the ladder.
#pragma once

#include "core/real.h"
#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"
#include "exercises/number_drawing.h"

namespace radix {

class TextSink;
struct Session;

struct ToBaseRequest {
  int base = 10;
  Real value;
  int precision = kDefaultPrecision;
};

ToBaseRequest AskToBase(Session& session, const Choices& choices);
ToBaseRequest ParseToBase(Arguments arguments, const Choices& choices);  // BASE DECIMAL
// The decimal of a task: two or three integer digits and a fraction of at most
// four places that ends in the base within the precision, or with
// choices.periodic repeats with a period of at most four digits.
DrawnWords DrawToBase(RandomDraw& draw, const Choices& choices);
Solved Solve(const ToBaseRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kToBaseKind;

}  // namespace radix
