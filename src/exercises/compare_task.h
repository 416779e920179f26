// The largest or the smallest of numbers given in different bases: max or
// min, then two to ten numbers, each BASE:NUMERAL.
#pragma once

#include <vector>

#include "core/compare_across_bases.h"
#include "core/numbers_in_bases.h"
#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"

namespace radix {

class TextSink;
struct Session;

struct CompareTaskRequest {
  Extreme extreme = Extreme::kLargest;
  std::vector<NumberInBase> numbers;
  int precision = kDefaultPrecision;
};

// The menu "Какое число найти?": the largest or the smallest.
bool ChooseExtreme(Session& session, Choices& choices);
// How many numbers, then each number's base and numeral.
CompareTaskRequest AskCompareTask(Session& session, const Choices& choices);
CompareTaskRequest ParseCompareTask(Arguments arguments, const Choices& choices);  // max|min BASE:NUMERAL...
// Three numbers of the exam's bases, different values that lie close
// together (two- to four-digit decimals), so that only their decimal values
// tell them apart.
DrawnWords DrawCompareTask(RandomDraw& draw, const Choices& choices);
Solved Solve(const CompareTaskRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kCompareTaskKind;

}  // namespace radix
