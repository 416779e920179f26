// The bases in which a decimal number's record ends in given digits.
#pragma once

#include "exercises/bases_of_number.h"
#include "exercises/exercise_kind.h"

namespace radix {

class TextSink;

struct BasesEndingRequest {
  BasesRequest given;
};

// NUMBER DIGITS
BasesEndingRequest ParseBasesEnding(Arguments arguments, const Choices& choices);
// A number from 20 to 999 and its last one or two digits (0 to 9) in a base
// from 3 to 20: one to four bases end it so, that base among them.
DrawnWords DrawBasesEnding(RandomDraw& draw, const Choices& choices);
Solved Solve(const BasesEndingRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kBasesEndingKind;

}  // namespace radix
