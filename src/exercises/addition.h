// Addition in any base, directly or by way of decimal with a self-check.
#pragma once

#include "exercises/arithmetic_operands.h"
#include "exercises/exercise_kind.h"
#include "exercises/number_drawing.h"

namespace radix {

class TextSink;
struct Session;

struct AdditionRequest {
  Operands operands;
};

AdditionRequest AskAddition(Session& session, const Choices& choices);
AdditionRequest ParseAddition(Arguments arguments, const Choices& choices);  // BASE A B
// The two numbers of a task: decimals of two or three integer digits whose
// fractions end in the base within the precision, or with choices.direct
// numerals of the base, with a letter digit and a 0 in a base above 10.
DrawnWords DrawAddition(RandomDraw& draw, const Choices& choices);
Solved Solve(const AdditionRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kAdditionKind;

}  // namespace radix
