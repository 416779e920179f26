#include "app/variant_drawing.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "app/task_file.h"
#include "core/random_draw.h"

namespace radix {

namespace {

// The draws of a task that look for one new to the whole test, then those
// that look for one whose numbers are new to its variant. A kind that once
// took many draws (its numbers running out among a variant's many tasks) is
// drawn from then on with the few draws of a worn kind: a test of many tasks
// takes time in proportion to its tasks.
struct DrawBudget {
  int for_new_task;
  int for_new_numbers;
};
constexpr DrawBudget kFreshKind{1000, 2000};
constexpr DrawBudget kWornKind{10, 20};
constexpr int kDrawsOfAWornKind = 100;

std::string TaskLine(const TaskKind& kind, const DrawnWords& drawn) {
  std::string line = kind.exercise->word;
  for (const std::string& word : kind.choice_words) line += " " + word;
  for (const std::string& word : drawn) line += " " + word;
  if (kind.choices.direct) line += " --direct";
  if (kind.exercise->says_precision) line += " --precision " + std::to_string(kind.choices.precision);
  return line;
}

std::string Upper(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char ch) { return std::toupper(ch); });
  return word;
}

bool SharesNumber(const DrawnWords& drawn, const std::set<std::string>& numbers) {
  return std::any_of(drawn.begin(), drawn.end(),
                     [&](const std::string& word) { return numbers.contains(Upper(word)); });
}

class TestDrawing {
 public:
  explicit TestDrawing(std::uint64_t seed) : draw_(seed) {}

  Variant DrawVariant(const std::vector<TaskKind>& kinds) {
    Variant variant;
    std::set<std::string> numbers;  // of the tasks drawn so far, in capitals
    for (const TaskKind& kind : kinds) {
      DrawnTask task = DrawTask(kind, numbers);
      for (const std::string& word : task.drawn) numbers.insert(Upper(word));
      lines_.insert(task.line);
      variant.push_back(std::move(task));
    }
    ++variant_index_;
    return variant;
  }

 private:
  DrawnTask DrawTask(const TaskKind& kind, const std::set<std::string>& numbers) {
    const DrawBudget budget = worn_kinds_.contains(kind.name) ? kWornKind : kFreshKind;
    Choices choices = kind.choices;
    choices.variant = variant_index_;
    for (int tries = 1;; ++tries) {
      DrawnWords drawn = kind.exercise->draw(draw_, choices);
      std::string line = TaskLine(kind, drawn);
      const bool new_numbers = !SharesNumber(drawn, numbers);
      const bool new_task = new_numbers && !lines_.contains(line);
      if (new_task || (new_numbers && tries > budget.for_new_task) || tries > budget.for_new_numbers) {
        if (tries > kDrawsOfAWornKind) worn_kinds_.insert(kind.name);
        const std::string sentence = kind.exercise->sentence(kind.choices, drawn);
        return {&kind, std::move(drawn), std::move(line), sentence};
      }
    }
  }

  RandomDraw draw_;
  int variant_index_ = 0;
  std::set<std::string> lines_;       // of the whole test
  std::set<std::string> worn_kinds_;  // by their names
};

}  // namespace

std::vector<Variant> DrawVariants(const std::vector<TaskKind>& kinds, int count, std::uint64_t seed) {
  TestDrawing drawing(seed);
  std::vector<Variant> variants;
  for (int i = 0; i < count; ++i) variants.push_back(drawing.DrawVariant(kinds));
  return variants;
}

Solution TaskSolution(const DrawnTask& task, int precision) {
  return SolutionOf(TaskRequest(task.line, precision, false));
}

}  // namespace radix
