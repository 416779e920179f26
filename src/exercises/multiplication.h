// Multiplication in any base, directly or by way of decimal with a self-check.
#pragma once

#include "exercises/arithmetic_operands.h"
#include "exercises/exercise_kind.h"
#include "exercises/number_drawing.h"

namespace radix {

class TextSink;
struct Session;

struct MultiplicationRequest {
  Operands operands;
};

MultiplicationRequest AskMultiplication(Session& session, const Choices& choices);
MultiplicationRequest ParseMultiplication(Arguments arguments, const Choices& choices);  // BASE A B
// The two numbers of a task: decimals of two integer digits whose fractions
// end in the base within the precision, or with choices.direct numerals of
// the base, with a letter digit and a 0 in a base above 10.
DrawnWords DrawMultiplication(RandomDraw& draw, const Choices& choices);
Solved Solve(const MultiplicationRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kMultiplicationKind;

}  // namespace radix
