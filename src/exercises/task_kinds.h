// The kinds of task of a generated test: an exercise word of `radix solve`
// with its choices joined by ":" ("to-base:2", "to-base:2:periodic",
// "add:16:direct", "code:complement", "encode:windows:16"), and the kind of
// result each exercise states in its answer line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exercises/exercise_request.h"
#include "exercises/exercise_table.h"
#include "exercises/number_drawing.h"

namespace radix {

struct TaskKind {
  std::string name;  // as given
  const Exercise* exercise = nullptr;
  std::vector<std::string> choice_words;  // the arguments that the kind fixes: {"16"}, {"windows", "16"}
  DrawChoices choices;
};

// A kind at the precision of the test; a bad one throws BadInput naming it.
TaskKind ParseTaskKind(std::string_view name, int precision);

// What the answer line of an exercise states as its result.
enum class ResultForm {
  kNumber,  // a numeral of the base
  kCode,    // a binary code, and that of the cell for a whole number
  kCodes,   // the codes of a text, numerals of the base
  kText,    // a decoded text
};
struct ResultKind {
  ResultForm form = ResultForm::kNumber;
  int base = 10;
};
// Of the exercise so named, given the arguments (checked already) that
// choose its base or table: the words of a task after the exercise's word.
ResultKind ResultOf(std::string_view word, Arguments arguments);
ResultKind ResultOf(const TaskKind& kind);

// One line a kind, with an example of each: the help of `radix variants`.
std::string TaskKindsHelp();

}  // namespace radix
