#include "app/solve_exercises.h"

#include <algorithm>

#include "core/text_sink.h"
#include "exercises/exercise_table.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

const ExerciseKind& ExerciseOfWords(const std::vector<std::string>& words) {
  if (words.empty()) throw BadInput{"не названо упражнение (список: radix solve --help)"};
  const ExerciseKind* exercise = FindExerciseWord(words[0]);
  if (exercise == nullptr) throw BadInput{"неизвестное упражнение «" + words[0] + "» (список: radix solve --help)"};
  return *exercise;
}

void CheckArgumentCount(const ExerciseKind& command, size_t count) {
  if (count == command.argument_count || (command.more_allowed && count > command.argument_count)) return;
  throw BadInput{std::string(command.word) + ": нужны аргументы " + command.arguments + ", а дано " +
                 std::to_string(count)};
}

}  // namespace

Solution SolutionOf(const WordsRequest& request) {
  const ExerciseKind& exercise = ExerciseOfWords(request.words);
  const Arguments arguments = Arguments(request.words).subspan(1);
  CheckArgumentCount(exercise, arguments.size());
  Choices choices{.precision = request.precision, .direct = request.direct};
  for (const auto& [option, value] : request.options) {
    const auto own = std::find_if(exercise.options.begin(), exercise.options.end(),
                                  [&](const KindOption& o) { return o.name == option; });
    if (own == exercise.options.end()) {
      throw BadInput{"параметр " + option + " не относится к упражнению " + exercise.word};
    }
    own->take(value, choices);
  }
  StringSink report;
  DiscardingSink scratch;  // the quiet sub-steps, which only the menus keep (in tempfile.tmp)
  const Solved solved = exercise.parse(arguments, choices)(report, scratch);
  return {report.TakeLines(), solved.outcome == Outcome::kMismatch, solved.answer};
}

std::string ExercisesHelp() {
  std::string help;
  for (const ExerciseKind* exercise : ExerciseKinds()) {
    std::string usage = "  " + std::string(exercise->word) + " " + exercise->arguments;
    usage.resize(std::max<size_t>(usage.size() + 1, 48), ' ');
    help += usage + "radix solve " + exercise->example + "\n";
  }
  return help;
}

size_t TextArgument(std::string_view word) {
  const ExerciseKind* exercise = FindExerciseWord(word);
  return exercise == nullptr ? 0 : exercise->text_argument;
}

}  // namespace radix
