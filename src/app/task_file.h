// A worksheet: a file of tasks, one exercise a line in the words of the
// command line, each solved on its own.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/solve_exercises.h"
#include "platform/files.h"
#include "platform/standard_streams.h"

namespace radix {

// The words of a line of tasks, split at blanks; for an exercise with a text
// (encode) everything after the blank that ends the argument before the text
// (blanks and # included) is one word, the text.
std::vector<std::string> TaskWords(std::string_view line);

// The exercise of a line of tasks: its words, and the precision and --direct
// of the run unless the line gives its own --precision or --direct. A bad
// option throws BadInput.
WordsRequest TaskRequest(std::string_view line, int precision, bool direct);

// How the tasks are run: the options of the command line that hold for every line.
struct TaskRun {
  int precision = kDefaultPrecision;  // unless a line gives its own
  bool direct = false;                // for every line, besides those that say --direct
  bool replace = false;               // an earlier set of task<N>.txt gives way to the new one
  std::string output_dir;             // empty: every solution goes to out after its header line
};

// Solves every line of the file (UTF-8) that is neither blank nor a comment
// (# as its first character that is not a blank): into output_dir/task<N>.txt,
// N the line's number, or to out after "=== задача N: <line> ===". Each bad
// line is told on err with its number and the rest go on. Gives the exit
// code: 2 when any line was bad, else 3 when any self-check found a mismatch,
// else 0. A file that cannot be read throws BadInput. The files of
// output_dir are a set written whole or not at all (app/staged_set.h): a name
// taken refuses them all unless replace is set, and then every task<N>.txt
// of the folder gives way to them; a failure throws BadInput and leaves the
// folder as it was.
int RunTaskFile(Files& files, const std::string& path, const TaskRun& run, StandardOutput& out, std::FILE* err);

// Whether a name is that of a solution file of a line of tasks (task<N>.txt).
bool IsTaskFileName(std::string_view name);

}  // namespace radix
