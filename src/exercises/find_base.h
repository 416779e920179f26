// The bases in which a decimal number is written as a given numeral.
#pragma once

#include "exercises/bases_of_number.h"
#include "exercises/exercise_kind.h"

namespace radix {

class TextSink;

struct FindBaseRequest {
  BasesRequest given;
};

// NUMBER NUMERAL
FindBaseRequest ParseFindBase(Arguments arguments, const Choices& choices);
// A numeral of two to four digits (0 to 9) of a base from 3 to 20 and its
// value: the base is the only one.
DrawnWords DrawFindBase(RandomDraw& draw, const Choices& choices);
Solved Solve(const FindBaseRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kFindBaseKind;

}  // namespace radix
