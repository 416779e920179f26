// Binary division in direct and complement codes, directly on binary numerals
// or by way of decimal with a self-check. A zero divisor as in the division.
#pragma once

#include "exercises/arithmetic_operands.h"
#include "exercises/exercise_kind.h"
#include "exercises/number_drawing.h"

namespace radix {

class TextSink;
struct Session;

struct CodeDivisionRequest {
  Operands operands;  // in base 2
};

CodeDivisionRequest AskCodeDivision(Session& session, const Choices& choices);
CodeDivisionRequest ParseCodeDivision(Arguments arguments, const Choices& choices);  // A B
// The two numbers of a task, of either sign: the dividend smaller in
// magnitude than the divisor, the binary quotient ends or repeats with a
// period of at most four digits within eight digits after the point; decimals
// whose binary fractions end within the precision, or binary numerals.
DrawnWords DrawCodeDivision(RandomDraw& draw, const Choices& choices);
Solved Solve(const CodeDivisionRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kDivisionInCodesKind;

}  // namespace radix
