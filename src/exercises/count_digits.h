// The digits of a huge expression: how many digits of a kind the record of a
// sum of powers such as 4^2014 + 2^2015 - 8 has in a base.
#pragma once

#include "core/digit_counts.h"
#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"

namespace radix {

class TextSink;
struct Session;

struct CountDigitsRequest {
  PowerSum sum = {};
  DigitQuery query = {};
};

CountDigitsRequest AskCountDigits(Session& session, const Choices& choices);
// BASE EXPRESSION DIGIT, or BASE EXPRESSION with --above D, --zeros or
// --nonzero; the expression the words between BASE and DIGIT (or the end).
CountDigitsRequest ParseCountDigits(Arguments arguments, const Choices& choices);
// A base from 5 to 27 or 49 and two to four terms c * a ^ k (c from 1 to the
// base less 1, a the base or its square or cube) whose powers of the base
// run from 100 to 3000, the highest one added and the others added or taken
// away, perhaps a number below the base's cube after them; the count asked
// for a digit, the digits above one, the zeros or the digits other than 0,
// and never 0.
DrawnWords DrawCountDigits(RandomDraw& draw, const Choices& choices);
Solved Solve(const CountDigitsRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kCountDigitsKind;

}  // namespace radix
