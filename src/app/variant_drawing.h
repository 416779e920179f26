// The variants of a generated test: for each, one task of every kind in the
// order given, its numbers drawn from the seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/solve_exercises.h"
#include "exercises/task_kinds.h"

namespace radix {

struct DrawnTask {
  const TaskKind* kind = nullptr;
  DrawnWords drawn;
  std::string line;      // as a line of a task file (UTF-8): the words of radix solve
  std::string sentence;  // as the pupil reads it, without its number (UTF-8)
};
using Variant = std::vector<DrawnTask>;

// The variants, the first one first. Within a variant no drawn number stands
// in two tasks, and no task line is given twice in the test, as long as a
// kind's numbers allow it: each task is drawn again, a bounded number of times.
std::vector<Variant> DrawVariants(const std::vector<TaskKind>& kinds, int count, std::uint64_t seed);

// The solution of a task, solved from its line as `radix solve --tasks` solves it.
Solution TaskSolution(const DrawnTask& task, int precision);

}  // namespace radix
