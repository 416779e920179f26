// The exam's tasks in the tests as a task line gives them: solved as
// `radix solve --tasks` solves the line, options and all.
#pragma once

#include <string>
#include <vector>

#include "app/solve_exercises.h"
#include "app/task_file.h"
#include "core/code_pages.h"
#include "exercises/exercise_request.h"

namespace radix {

inline Solution SolvedLine(const std::string& line) { return SolutionOf(TaskRequest(line, kDefaultPrecision, false)); }

// The line of a drawn task: the kind's words, then the drawn ones.
inline std::string DrawnLine(const std::string& kind_words, const DrawnWords& drawn) {
  std::string line = kind_words;
  for (const std::string& word : drawn) line += " " + word;
  return line;
}

// The value of a drawn "16:1A".
inline long long DrawnValue(const std::string& word) {
  const size_t colon = word.find(':');
  return std::stoll(word.substr(colon + 1), nullptr, std::stoi(word.substr(0, colon)));
}

}  // namespace radix
