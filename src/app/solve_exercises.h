// The exercises of the command line by the words that name them in the
// exercise table: a kind's command word and its arguments.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "core/real.h"
#include "exercises/answer.h"
#include "exercises/exercise_kind.h"

namespace radix {

class TextSink;

// What an exercise is asked with: its words (the exercise's name first, then
// its arguments) and the options in force for it.
struct WordsRequest {
  std::vector<std::string> words;
  int precision = kDefaultPrecision;
  bool direct = false;  // the arithmetic on numerals of the base, not by way of decimal
  // The exercise's own options given (--multiple-of 14, --greatest): each
  // name and its value, "" for a flag.
  std::vector<std::pair<std::string, std::string>> options = {};
};

// The options of the exercises that the command line holds, for a WordsRequest.
std::vector<std::pair<std::string, std::string>> ExerciseOptionsOf(const CommandLine& line);

// The report of a solved exercise: its lines as file text (CP1251), whether
// its self-check found a mismatch (whose lines are among them), and its answer.
struct Solution {
  std::vector<std::string> lines;
  bool mismatch = false;
  Answer answer;
};

// Solves the exercise with nothing written anywhere; a name that is no
// exercise, a wrong number of arguments, an option of another exercise or a
// refused argument throws
// BadInput. The quiet sub-steps of the menus (the scratch file's lines) are
// worked and dropped.
Solution SolutionOf(const WordsRequest& request);
// The same with the report's lines written into the sink.
Solved SolveInto(const WordsRequest& request, TextSink& report);

// The lines of the help about the exercises: each with its arguments and an example.
std::string ExercisesHelp();

// The argument (from 1) of the exercise so named from which the rest of a task
// line is one word, its text; 0 when it has none or the word names no exercise.
size_t TextArgument(std::string_view word);

}  // namespace radix
