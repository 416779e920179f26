// The sum of numbers given in different bases: two to ten numbers, each
// BASE:NUMERAL, the sum in decimal and, with --to BASE, in that base too.
#pragma once

#include <optional>
#include <vector>

#include "core/numbers_in_bases.h"
#include "exercises/exercise_kind.h"
#include "exercises/exercise_request.h"

namespace radix {

class TextSink;
struct Session;

struct SumTaskRequest {
  std::vector<NumberInBase> numbers;
  std::optional<int> to_base;
  int precision = kDefaultPrecision;
};

// How many numbers, each number's base and numeral, then the base of the answer (10: decimal alone).
SumTaskRequest AskSumTask(Session& session, const Choices& choices);
SumTaskRequest ParseSumTask(Arguments arguments, const Choices& choices);  // BASE:NUMERAL... [--to BASE]
// choices.count numbers of the exam's bases, each of two to four decimal digits.
DrawnWords DrawSumTask(RandomDraw& draw, const Choices& choices);
Solved Solve(const SumTaskRequest& request, TextSink& report, TextSink& scratch);

extern const ExerciseKind kSumTaskKind;

}  // namespace radix
