// Division in any base, directly (long division in the base) or by way of
// decimal with a self-check. A zero divisor: in the menus the report tells the
// numbers and the program ends on the division-by-zero screen; the command
// line refuses it.
#pragma once

#include "exercises/arithmetic_operands.h"
#include "exercises/exercise_kind.h"
#include "exercises/number_drawing.h"

namespace radix {

class TextSink;
struct Session;

struct DivisionRequest {
  Operands operands;
};

DivisionRequest AskDivision(Session& session, const Choices& choices);
DivisionRequest ParseDivision(Arguments arguments, const Choices& choices);  // BASE A B
// The two numbers of a task, as those of an addition but the divisor of one
// or two integer digits: the quotient in the base ends, or repeats with a
// period of at most four digits, within eight digits after the point.
DrawnWords DrawDivision(RandomDraw& draw, const Choices& choices);
Solved Solve(const DivisionRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kDivisionKind;

}  // namespace radix
