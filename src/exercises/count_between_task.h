// How many whole numbers lie between two numbers given in different bases:
// two numbers BASE:NUMERAL in either order; --inclusive counts the ends too.
#pragma once

#include "core/count_between.h"
#include "core/numbers_in_bases.h"
#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"

namespace radix {

class TextSink;
struct Session;

struct CountBetweenTaskRequest {
  NumberInBase a;
  NumberInBase b;
  CountedEnds ends = CountedEnds::kExcluded;
  int precision = kDefaultPrecision;
};

// The menu "Какие числа считать?": strictly between the ends, or with them.
bool ChooseCountedEnds(Session& session, Choices& choices);
// Each end's base and numeral.
CountBetweenTaskRequest AskCountBetweenTask(Session& session, const Choices& choices);
CountBetweenTaskRequest ParseCountBetweenTask(Arguments arguments, const Choices& choices);  // [--inclusive] A B
// Two whole ends of the exam's bases, two- to four-digit decimals, the
// smaller first or second as drawn, with 0 to 12 whole numbers between them.
DrawnWords DrawCountBetweenTask(RandomDraw& draw, const Choices& choices);
Solved Solve(const CountBetweenTaskRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kCountBetweenTaskKind;

}  // namespace radix
