// What an exercise is: one ExerciseKind, defined in its own file, and listed
// once in the exercise table. Every face reaches an exercise through it: the
// menus through its menu items, Choose and Ask; `radix solve`, the task files
// and `radix check` through its command word, its arguments and Parse;
// `radix variants` through its choice slots (the words of a kind of task
// after its command word, joined by ":"), Draw and its task sentence. Ask and Parse give a
// request bound to the kind's Solve; solving it writes the report and gives
// the answer as a value.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/random_draw.h"
#include "exercises/answer.h"
#include "exercises/exercise_request.h"
#include "exercises/outcome.h"
#include "ui/messages.h"

namespace radix {

class TextSink;
struct Session;

// What solving a request gave: the outcome, and the answer (none after a
// division by zero).
struct Solved {
  Outcome outcome = Outcome::kDone;
  Answer answer;
};

// A request filled by Ask or Parse, ready to be solved into a report; the
// quiet sub-steps go into scratch.
using ReadyRequest = std::function<Solved(TextSink& report, TextSink& scratch)>;

// The request bound to the Solve of its own type.
template <typename Request>
ReadyRequest Ready(Request request) {
  return
      [request = std::move(request)](TextSink& report, TextSink& scratch) { return Solve(request, report, scratch); };
}

// A choice that the words of a kind of task give, after its command word.
enum class Slot {
  kBase,           // "16": the base
  kTable,          // "dos", "windows" or "koi8"
  kCodeKind,       // "direct", "inverse" or "complement"
  kExtreme,        // "max" or "min"
  kEncoding,       // "utf-8", "cp1251", "16" ...: any encoding of a text
  kFixedEncoding,  // one that codes every character in the same bits
  kCount,          // "3": how many numbers (not an argument of the task)
  kAnswerBase,     // "2": the base the answer is asked in (a task line's --to); it may be left out
};

// An item of a sub-menu that runs the exercise.
struct MenuItem {
  int menu;           // the main menu's item of its sub-menu, 1 to 4
  int item;           // its item in the sub-menu, from 1
  const char* title;  // the menu item (UTF-8, with its indent)
  CompletionKind closing;
  Choices fixed;  // what the item fixes: the table, direct arithmetic
};

// An option of an exercise's own on the command line and in task lines
// ("--multiple-of M", "--greatest"); the commands' grammars take it for every
// exercise that has it, and the exercise's Parse finds it in its choices.
struct KindOption {
  const char* name;
  bool takes_value;
};

struct ExerciseKind {
  // On the command line: the word, the arguments as the help shows them and
  // an example; the least number of arguments, whether more may follow, and
  // the argument (from 1, 0 for none) from which the rest of a task line,
  // blanks and all, is one word: the text to encode.
  const char* word;
  const char* arguments;
  const char* example;
  size_t argument_count;
  bool more_allowed;
  size_t text_argument;

  // As a kind of task of `radix variants`: the choices its name gives in
  // order, the word that may end it ("periodic", "direct"; nullptr for none)
  // and an example of a name.
  std::span<const Slot> slots;
  const char* optional_word;
  const char* kind_example;
  // Whether a task line of it says its precision (a text's codes are whole).
  bool says_precision;
  // The form of its answer, and its base: 0 for the base that the choices give.
  const AnswerForm* answer_form;
  int answer_base;

  std::span<const MenuItem> menu_items;
  // Asked in the menus before the report is taken (the kind of a code); false
  // when the user left. nullptr for none.
  bool (*choose)(Session& session, Choices& choices);
  ReadyRequest (*ask)(Session& session, const Choices& choices);
  // The arguments, their number checked already; a refused one throws BadInput.
  ReadyRequest (*parse)(Arguments arguments, const Choices& choices);
  // The words of a task that the generator draws, those that parse takes
  // after the words of the kind's choices.
  DrawnWords (*draw)(RandomDraw& draw, const Choices& choices);
  // The task as a pupil reads it, without its number (UTF-8).
  std::string (*sentence)(const Choices& choices, const DrawnWords& drawn);
  // Its own options, none for most.
  std::span<const KindOption> options = {};
};

}  // namespace radix
