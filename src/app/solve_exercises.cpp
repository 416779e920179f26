#include "app/solve_exercises.h"

#include <algorithm>

#include "app/solve_grammar.h"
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

// The options given as the exercise's choices; one it does not have is refused.
std::vector<GivenOption> GivenOptions(const ExerciseKind& exercise, const WordsRequest& request) {
  std::vector<GivenOption> given;
  for (const auto& [name, value] : request.options) {
    // (name bound anew: the page's compiler, clang 14, cannot capture a structured binding)
    const auto own = [&name = name](const KindOption& option) { return option.name == name; };
    if (std::none_of(exercise.options.begin(), exercise.options.end(), own)) {
      throw BadInput{"параметр " + name + " не относится к упражнению " + exercise.word};
    }
    given.push_back({name, value});
  }
  return given;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ExerciseOptionsOf(const CommandLine& line) {
  std::vector<std::pair<std::string, std::string>> options;
  for (const auto& [name, value] : line.values) {
    if (ExerciseOption(name)) options.emplace_back(name, value);
  }
  for (const std::string& name : line.flags) {
    if (ExerciseOption(name)) options.emplace_back(name, "");
  }
  return options;
}

Solution SolutionOf(const WordsRequest& request) {
  StringSink report;
  const Solved solved = SolveInto(request, report);
  return {report.TakeLines(), solved.outcome == Outcome::kMismatch, solved.answer};
}

Solved SolveInto(const WordsRequest& request, TextSink& report) {
  const ExerciseKind& exercise = ExerciseOfWords(request.words);
  const Arguments arguments = Arguments(request.words).subspan(1);
  CheckArgumentCount(exercise, arguments.size());
  const std::vector<GivenOption> options = GivenOptions(exercise, request);
  const Choices choices{.precision = request.precision, .direct = request.direct, .options = options};
  DiscardingSink scratch;  // the quiet sub-steps, which only the menus keep (in tempfile.tmp)
  return exercise.parse(arguments, choices)(report, scratch);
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
