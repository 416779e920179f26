// Running an exercise of the table and what comes after it: the closing
// message and the next-step key, handled here for every exercise.
#pragma once

#include <string>

#include "exercises/exercise_table.h"
#include "exercises/outcome.h"

class SelectionQueue;
struct Session;

// Where the next-step key leads after an exercise: Enter repeats it, Esc goes
// to the main menu's exit item, any other key to the exercise's sub-menu.
std::string NextStepPath(int key, const Exercise& exercise);

// Runs the exercise, which must have its function. After a report (kDone with its closing message, kMismatch
// with its message already shown) one key is read, an extended key's scan code
// with it, and the queue replaced by where it leads; kLeft replaces the queue
// by the sub-menu. Gives the outcome: kTooManyReports and kDivisionByZero
// (their screens shown) are for the caller to end the program.
Outcome RunExercise(Session& session, const Exercise& exercise, SelectionQueue& queue);
