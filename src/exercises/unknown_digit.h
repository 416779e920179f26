// The unknown digits of an expression: the least (or greatest) digit x, and
// y beside it, for which the expression's value is a multiple of a number,
// and the quotient.
#pragma once

#include "core/unknown_digits.h"
#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"

namespace radix {

class TextSink;
struct Session;

struct UnknownDigitRequest {
  DigitExpression expression = {};
  long long multiple = 1;
  bool greatest = false;
};

UnknownDigitRequest AskUnknownDigit(Session& session, const Choices& choices);
// BASE EXPRESSION --multiple-of M [--greatest], the expression the words after BASE.
UnknownDigitRequest ParseUnknownDigit(Arguments arguments, const Choices& choices);
// A base from 9 to 23 and two or three numerals of four or five digits
// joined by "+", x in each (with choices.second_unknown x in the first, y in
// the second, either in the third), a multiple from 5 to 40, the least or the
// greatest digits at random; the digits found are not the first ones tried,
// so the table has rows to try.
DrawnWords DrawUnknownDigit(RandomDraw& draw, const Choices& choices);
Solved Solve(const UnknownDigitRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kUnknownDigitKind;

}  // namespace radix
