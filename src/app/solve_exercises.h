// The exercises of the command line by the words that name them in the
// exercise table: "to-base 2 12.375", "add 16 1A.8 -3", "decode dos 16 8F 0".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace radix {

class TextSink;

// What an exercise is asked with: its words (the exercise's name first, then
// its arguments) and the options in force for it.
struct WordsRequest {
  std::vector<std::string> words;
  int precision = 3;
  bool direct = false;  // the arithmetic on numerals of the base, not by way of decimal
};

// The report of a solved exercise: its lines as file text (CP1251), and
// whether its self-check found a mismatch (whose lines are among them).
struct Solution {
  std::vector<std::string> lines;
  bool mismatch = false;
};

// Solves the exercise with nothing written anywhere; a name that is no
// exercise, a wrong number of arguments or a refused argument throws
// BadInput. The quiet sub-steps of the menus (the scratch file's lines) are
// worked and dropped.
Solution SolveExercise(const WordsRequest& request);
// The same with the report's lines written into the sink; whether its
// self-check found a mismatch.
bool SolveExercise(const WordsRequest& request, TextSink& report);

// The lines of the help about the exercises: each with its arguments and an example.
std::string ExercisesHelp();

// The argument (from 1) of the exercise so named from which the rest of a task
// line is one word, its text; 0 when it has none or the word names no exercise.
size_t TextArgument(std::string_view word);

}  // namespace radix
