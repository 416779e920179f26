#include "exercises/sum_task.h"

#include "core/sum_across_bases.h"
#include "exercises/number_drawing.h"
#include "testing/drawn_words.h"
#include "testing/exam_task_lines.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using SumTaskTest = ExerciseTest;

TEST_F(SumTaskTest, TheExamsSumThroughTheMenu) {
  for (const char* line : {"3", "2", "10111101", "8", "1101", "16", "111", "2"}) console.TypeLine(line);
  RunItem(4, 1);
  EXPECT_EQ(outcome, Outcome::kDone);
  const std::vector<NumberInBase> numbers = {{2, "10111101"}, {8, "1101"}, {16, "111"}};
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([&](TextSink& report, TextSink&) {
              SolveSumAcrossBases(numbers, 2, kDefaultPrecision, report);
            }));
  EXPECT_EQ(ScreenRow(1), "Сколько чисел? (2-10): 3");
  EXPECT_EQ(ScreenRow(8), "В какой системе счисления нужна сумма? (2-36): 2");
  EXPECT_EQ(ReportAnswerRows(),
            (std::vector<std::string>{"Ответ: 10111101 (2) + 1101 (8) + 111 (16) = 1039 в десятичной системе =",
                                      "10000001111 в двоичной системе"}));
}

// A row: the task line, the result its key gives; the answer's base is --to's.
TEST(SumTaskRows, GiveTheSumInDecimalOrInTheBaseAsked) {
  const struct {
    const char* line;
    const char* result;
    int base;
  } rows[] = {
      {"sum 2:10111101 8:1101 16:111", "1039", 10},
      {"sum --to 2 2:10111101 8:1101 16:111", "10000001111", 2},
      {"sum 2:-101 16:a", "5", 10},
      {"sum 2:0.1 8:0.4", "1", 10},
      {"sum --to 16 2:1111 2:1", "10", 16},
      {"sum 3:1 3:1 3:1 3:1 3:1 3:1 3:1 3:1 3:1 3:1", "10", 10},
  };
  for (const auto& row : rows) {
    const Solution solution = SolvedLine(row.line);
    EXPECT_EQ(solution.answer.result, row.result) << row.line;
    EXPECT_EQ(solution.answer.base, row.base) << row.line;
  }
}

// Three numbers of two to four decimal digits in the exam's bases; the key
// is their sum, in binary when asked so.
TEST(DrawSumTask, DrawsTheExamsNumbersWhoseSumTheKeyStates) {
  for (const int base : {10, 2}) {
    const size_t different = ForEachDraw(DrawSumTask, {.base = base, .count = 3}, [&](const DrawnWords& words) {
      ASSERT_EQ(words.size(), base == 10 ? 3u : 4u);
      long long sum = 0;
      for (size_t i = 0; i < 3; ++i) {
        const long long value = DrawnValue(words[i]);
        EXPECT_TRUE(value >= 10 && value <= 9999) << words[i];
        sum += value;
      }
      if (base == 2) {
        EXPECT_EQ(words[3], "--to=2");
      }
      EXPECT_EQ(SolvedLine(DrawnLine("sum", words)).answer.result, WholeNumeral(base, sum));
    });
    EXPECT_GT(different, 9900u);
  }
}

}  // namespace

}  // namespace radix
