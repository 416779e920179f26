#include "exercises/compare_task.h"

#include <algorithm>

#include "testing/drawn_words.h"
#include "testing/exam_task_lines.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using CompareTaskTest = ExerciseTest;

TEST_F(CompareTaskTest, TheExamsComparisonThroughTheMenu) {
  console.AddKeys({Key::Enter});  // the largest
  for (const char* line : {"3", "16", "23", "8", "32", "2", "11110"}) console.TypeLine(line);
  RunItem(4, 2);
  EXPECT_EQ(outcome, Outcome::kDone);
  const std::vector<NumberInBase> numbers = {{16, "23"}, {8, "32"}, {2, "11110"}};
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([&](TextSink& report, TextSink&) {
              SolveCompareAcrossBases(numbers, Extreme::kLargest, kDefaultPrecision, report);
            }));
  EXPECT_EQ(ReportAnswerRows(),
            std::vector<std::string>{"Ответ: наибольшее из чисел: 23 (16) = 35 в десятичной системе"});
}

TEST(CompareTaskRows, GiveTheValueOfTheLargestOrTheSmallest) {
  const struct {
    const char* line;
    const char* result;
  } rows[] = {
      {"compare max 16:23 8:32 2:11110", "35"},
      {"compare min 16:23 8:32 2:11110", "26"},
      {"compare max 16:23 8:43 2:11110", "35"},
      {"compare min 2:-1 2:0.1", "-1"},
  };
  for (const auto& row : rows) EXPECT_EQ(SolvedLine(row.line).answer.result, row.result) << row.line;
  EXPECT_EQ(RefusalOf([] { SolvedLine("compare most 2:1 2:10"); }), "что найти «most»: нужно max или min");
}

// Three different values close together, of two to four decimal digits; the
// key is the largest (smallest) of them.
TEST(DrawCompareTask, DrawsThreeDifferentNumbersWhoseExtremeTheKeyStates) {
  for (const Extreme extreme : {Extreme::kLargest, Extreme::kSmallest}) {
    const char* words = extreme == Extreme::kLargest ? "compare max" : "compare min";
    ForEachDraw(DrawCompareTask, {.extreme = extreme}, [&](const DrawnWords& drawn) {
      ASSERT_EQ(drawn.size(), 3u);
      std::vector<long long> values;
      for (const std::string& word : drawn) values.push_back(DrawnValue(word));
      for (long long value : values) EXPECT_TRUE(value >= 10 && value <= 9999) << value;
      std::vector<long long> sorted = values;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) << DrawnLine(words, drawn);
      const long long expected = extreme == Extreme::kLargest ? sorted.back() : sorted.front();
      EXPECT_EQ(SolvedLine(DrawnLine(words, drawn)).answer.result, std::to_string(expected));
    });
  }
}

}  // namespace

}  // namespace radix
