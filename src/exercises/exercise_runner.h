// Running an exercise of the table in the menus, and what comes after it. The
// runner owns the report: it takes the report's number, opens its file, has
// the exercise asked and solved into it, closes it, appends the quiet
// sub-steps to tempfile.tmp, shows the closing message and reads the
// next-step key, the same for every exercise.
#pragma once

#include <string>

#include "exercises/exercise_table.h"
#include "exercises/outcome.h"

namespace radix {

class SelectionQueue;
struct Session;

// Where the next-step key leads after an exercise: Enter repeats it, Esc goes
// to the main menu's exit item, any other key to the exercise's sub-menu.
std::string NextStepPath(int key, const MenuItem& item);

// Runs the exercise. After a report (kDone with its closing message, kMismatch
// with its message) one key is read, an extended key's scan code with it, and
// the queue replaced by where it leads; the blank and F3 show the report
// first. kLeft (Esc at the machine-code menu or at a prompt) replaces the
// queue by the sub-menu. Gives the outcome: kTooManyReports and kDivisionByZero (their
// screens shown) are for the caller to end the program.
Outcome RunExercise(Session& session, const MenuExercise& exercise, SelectionQueue& queue);

}  // namespace radix
