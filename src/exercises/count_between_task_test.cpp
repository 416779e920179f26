#include "exercises/count_between_task.h"

#include <algorithm>

#include "testing/drawn_words.h"
#include "testing/exam_task_lines.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using CountBetweenTaskTest = ExerciseTest;

TEST_F(CountBetweenTaskTest, TheExamsCountThroughTheMenu) {
  console.AddKeys({Key::Enter});  // strictly between
  for (const char* line : {"2", "10111100", "16", "BF"}) console.TypeLine(line);
  RunItem(4, 3);
  EXPECT_EQ(outcome, Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([&](TextSink& report, TextSink&) {
              SolveCountBetween({2, "10111100"}, {16, "BF"}, CountedEnds::kExcluded, kDefaultPrecision, report);
            }));
  EXPECT_EQ(ReportAnswerRows(), std::vector<std::string>{"Ответ: 2 (189, 190)"});
}

TEST_F(CountBetweenTaskTest, TheSecondItemOfItsMenuCountsTheEnds) {
  console.AddKeys({Key::Extended, Key::Down, Key::Enter});
  for (const char* line : {"16", "BF", "2", "10111100"}) console.TypeLine(line);
  RunItem(4, 3);
  EXPECT_EQ(ReportAnswerRows(), std::vector<std::string>{"Ответ: 4 (188, 189, 190, 191)"});
}

TEST(CountBetweenTaskRows, CountTheWholeNumbersBetweenTheEnds) {
  const struct {
    const char* line;
    const char* result;
  } rows[] = {
      {"count-between 2:10111100 16:BF", "2"},
      {"count-between 16:BF 2:10111100", "2"},
      {"count-between --inclusive 2:10111100 16:BF", "4"},
      {"count-between 16:A 10:11", "0"},
      {"count-between 2:0.1 2:11.1", "3"},
      {"count-between 16:0 16:FF", "254"},
  };
  for (const auto& row : rows) EXPECT_EQ(SolvedLine(row.line).answer.result, row.result) << row.line;
}

// Ends of two to four decimal digits in either order, 0 to 12 numbers between.
TEST(DrawCountBetweenTask, DrawsEndsWhoseCountTheKeyStates) {
  int swapped = 0;
  ForEachDraw(DrawCountBetweenTask, {}, [&](const DrawnWords& drawn) {
    ASSERT_EQ(drawn.size(), 2u);
    const long long a = DrawnValue(drawn[0]);
    const long long b = DrawnValue(drawn[1]);
    EXPECT_TRUE(std::min(a, b) >= 10 && std::max(a, b) <= 9999) << a << " " << b;
    const long long between = std::max(a, b) - std::min(a, b) - 1;
    EXPECT_TRUE(between >= 0 && between <= 12) << between;
    swapped += a > b;
    EXPECT_EQ(SolvedLine(DrawnLine("count-between", drawn)).answer.result, std::to_string(between));
  });
  EXPECT_TRUE(swapped > 4000 && swapped < 6000) << swapped;
}

}  // namespace

}  // namespace radix
