// Every exercise in one table, a row for each item of the sub-menus: where it
// stands in the menus, its title and closing words, and its command word with
// what the command line's help shows; and its definition, which every face
// (the menus, `radix solve`, the task files) fills and solves through.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "exercises/addition.h"
#include "exercises/bit_group_conversions.h"
#include "exercises/code_division.h"
#include "exercises/decode_codes.h"
#include "exercises/division.h"
#include "exercises/encode_text.h"
#include "exercises/exercise_request.h"
#include "exercises/machine_code.h"
#include "exercises/multiplication.h"
#include "exercises/number_drawing.h"
#include "exercises/outcome.h"
#include "exercises/to_base.h"
#include "exercises/to_decimal.h"
#include "ui/messages.h"

namespace radix {

struct Session;

// The request of any exercise, filled and ready to solve.
using ExerciseRequest =
    std::variant<ToBaseRequest, ToDecimalRequest, BitGroupRequest, MachineCodeRequest, AdditionRequest,
                 MultiplicationRequest, DivisionRequest, CodeDivisionRequest, EncodingRequest, DecodingRequest>;

// An exercise on the command line: its word, its arguments as the help shows
// them and an example. argument_count is the least number of arguments;
// text_argument, when not 0, is the argument (from 1) from which the rest of a
// task line, blanks and all, is one word: the text to encode.
struct CommandWords {
  const char* word;
  const char* arguments;
  const char* example;
  size_t argument_count;
  bool more_allowed;
  size_t text_argument;
};

struct Exercise {
  int menu;           // the main menu's item of its sub-menu, 1 to 3
  int item;           // its item in the sub-menu, from 1
  const char* title;  // the menu item (UTF-8, with its indent)
  CompletionKind closing;
  Choices fixed;  // what the menu item fixes: the table, direct arithmetic
  // nullptr for a row that --direct or a word of the arguments chooses on the
  // command line: the row before it, of the same exercise, stands for both.
  const CommandWords* command;
  // Asked in the menus before the report is taken (the kind of a code); false
  // when the user left. nullptr for none.
  bool (*choose)(Session& session, Choices& choices);
  ExerciseRequest (*ask)(Session& session, const Choices& choices);
  // The arguments, their number checked already; a refused one throws BadInput.
  ExerciseRequest (*parse)(Arguments arguments, const Choices& choices);
  // The words of a task that the generator draws (radix variants), those that
  // parse takes after the words of the kind's choices; nullptr where command is.
  DrawnWords (*draw)(RandomDraw& draw, const DrawChoices& choices) = nullptr;
};

// The sub-menus of the main menu, in its order.
struct ExerciseMenu {
  int menu;
  const char* item;   // its item in the main menu (UTF-8, with its indent)
  const char* title;  // the sub-menu's own title
};

inline constexpr int kExitItem = 7;  // "Выход" in the main menu

std::span<const ExerciseMenu> ExerciseMenus();
// The rows in the order of the command line's help.
std::span<const Exercise> Exercises();
// The row of that sub-menu item, if there is one.
const Exercise* FindExercise(int menu, int item);
// The row of that command word, if there is one.
const Exercise* FindExerciseWord(std::string_view word);

// Writes the report of the request; gives kDone, kMismatch or kDivisionByZero.
Outcome SolveRequest(const ExerciseRequest& request, TextSink& report, TextSink& scratch);

// The selection path of a menu item: "2/5/" for item 5 of sub-menu 2, "2/" for sub-menu 2.
std::string MenuPath(int menu);
std::string MenuPath(const Exercise& exercise);

}  // namespace radix
