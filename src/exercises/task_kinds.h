// The kinds of task of a generated test: an exercise's command word with the
// words of its choice slots joined by ":" (a base, a table, a kind of code),
// and the word that may end it ("periodic", "direct"). The grammar and the
// help's lines come from the slots of each kind in the exercise table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exercises/answer.h"
#include "exercises/exercise_kind.h"

namespace radix {

struct TaskKind {
  std::string name;  // as given
  const ExerciseKind* exercise = nullptr;
  std::vector<std::string> choice_words;  // the arguments that the kind fixes: {"16"}, {"windows", "16"}
  Choices choices;
};

// A kind at the precision of the test; a bad one throws BadInput naming it.
TaskKind ParseTaskKind(std::string_view name, int precision);

// The answer that a key states for a task of the kind: its form and base, and the result.
Answer KeyAnswer(const TaskKind& kind, std::string result);
// Whether the sentence of a task of the kind with this result asked for the
// period: a conversion or a division whose fraction does not end.
bool AsksForPeriod(const TaskKind& kind, std::string_view result);

// One line a kind, with an example of each: the help of `radix variants`.
std::string TaskKindsHelp();

}  // namespace radix
