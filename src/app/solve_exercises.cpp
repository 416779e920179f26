#include "app/solve_exercises.h"

#include <algorithm>

#include "core/text_sink.h"
#include "exercises/exercise_table.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

const Exercise& ExerciseOfWords(const std::vector<std::string>& words) {
  if (words.empty()) throw BadInput{"не названо упражнение (список: radix solve --help)"};
  const Exercise* exercise = FindExerciseWord(words[0]);
  if (exercise == nullptr) throw BadInput{"неизвестное упражнение «" + words[0] + "» (список: radix solve --help)"};
  return *exercise;
}

void CheckArgumentCount(const CommandWords& command, size_t count) {
  if (count == command.argument_count || (command.more_allowed && count > command.argument_count)) return;
  throw BadInput{std::string(command.word) + ": нужны аргументы " + command.arguments + ", а дано " +
                 std::to_string(count)};
}

}  // namespace

Solution SolveExercise(const WordsRequest& request) {
  StringSink report;
  const bool mismatch = SolveExercise(request, report);
  return {report.TakeLines(), mismatch};
}

bool SolveExercise(const WordsRequest& request, TextSink& report) {
  const Exercise& exercise = ExerciseOfWords(request.words);
  const Arguments arguments = Arguments(request.words).subspan(1);
  CheckArgumentCount(*exercise.command, arguments.size());
  const Choices choices{.precision = request.precision, .direct = request.direct};
  DiscardingSink scratch;  // the quiet sub-steps, which only the menus keep (in tempfile.tmp)
  return SolveRequest(exercise.parse(arguments, choices), report, scratch) == Outcome::kMismatch;
}

std::string ExercisesHelp() {
  std::string help;
  for (const Exercise& exercise : Exercises()) {
    if (exercise.command == nullptr) continue;
    std::string usage = "  " + std::string(exercise.command->word) + " " + exercise.command->arguments;
    usage.resize(std::max<size_t>(usage.size() + 1, 48), ' ');
    help += usage + "radix solve " + exercise.command->example + "\n";
  }
  return help;
}

size_t TextArgument(std::string_view word) {
  const Exercise* exercise = FindExerciseWord(word);
  return exercise == nullptr ? 0 : exercise->command->text_argument;
}

}  // namespace radix
