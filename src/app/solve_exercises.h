// The exercises of the command line by the words that name them in the
// exercise table: a kind's command word and its arguments.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/real.h"
#include "exercises/answer.h"

namespace radix {

// What an exercise is asked with: its words (the exercise's name first, then
// its arguments) and the options in force for it.
struct WordsRequest {
  std::vector<std::string> words;
  int precision = kDefaultPrecision;
  bool direct = false;  // the arithmetic on numerals of the base, not by way of decimal
  std::map<std::string, std::string, std::less<>> options = {};  // the exercise's own: "--to" -> "2"
};

// The report of a solved exercise: its lines as file text (CP1251), whether
// its self-check found a mismatch (whose lines are among them), and its answer.
struct Solution {
  std::vector<std::string> lines;
  bool mismatch = false;
  Answer answer;
};

// Solves the exercise with nothing written anywhere; a name that is no
// exercise, a wrong number of arguments or a refused argument throws
// BadInput. The quiet sub-steps of the menus (the scratch file's lines) are
// worked and dropped.
Solution SolutionOf(const WordsRequest& request);

// The lines of the help about the exercises: each with its arguments and an example.
std::string ExercisesHelp();

// The argument (from 1) of the exercise so named from which the rest of a task
// line is one word, its text; 0 when it has none or the word names no exercise.
size_t TextArgument(std::string_view word);

}  // namespace radix
