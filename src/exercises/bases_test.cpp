#include "app/task_file.h"
#include "core/digits.h"
#include "exercises/bases_ending.h"
#include "exercises/exam_inputs.h"
#include "exercises/find_base.h"
#include "testing/drawn_words.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using BasesTest = ExerciseTest;

TEST_F(BasesTest, TheExamsEndingThroughTheMenu) {
  console.TypeLine("71");
  console.TypeLine("13");
  RunItem(4, 8, Key::Enter);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink&) {
              SolveBasesEnding(71, ParseBaseDigits("13", true), report);
            }));
  EXPECT_EQ(ScreenRow(1), "введите десятичное число: 71");
  EXPECT_EQ(ScreenRow(2), "введите последние цифры его записи: 13");
  EXPECT_EQ(ScreenRow(3), "Ответ: 4, 68");
}

TEST_F(BasesTest, TheExamsBaseOfARecordThroughTheMenu) {
  console.TypeLine("25");
  console.TypeLine("100");
  RunItem(4, 9, Key::Enter);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink&) {
              SolveFindBase(25, ParseBaseDigits("100", false), report);
            }));
  EXPECT_EQ(ScreenRow(2), "введите запись числа в неизвестной системе: 100");
  EXPECT_EQ(ScreenRow(3), "Ответ: 5");
}

// The answers of the three outcomes, and how radix check takes a pupil's bases.
TEST(BasesAnswers, ListsNoneAndEveryBaseAbove) {
  const struct {
    std::vector<std::string> words;
    bool ending;
    const char* result;
    std::vector<const char*> right;
    std::vector<const char*> wrong;
  } cases[] = {
      {{"71", "13"}, true, "4, 68", {"4, 68", "68 4", "68,4"}, {"4", "4, 68, 5", "нет"}},
      {{"7", "9"}, true, "такого основания нет", {"нет", "такого основания нет"}, {"10"}},
      {{"5", "5"}, false, "любое основание больше 5", {"больше 5", "любое основание больше 5"}, {"6", "больше 6"}},
  };
  for (const auto& c : cases) {
    const Solution solution = SolutionOf({{c.ending ? "bases-ending" : "find-base", c.words[0], c.words[1]}});
    EXPECT_EQ(solution.answer.result, c.result);
    EXPECT_EQ(WindowsToUtf8(solution.answer.line), std::string("Ответ: ") + c.result);
    for (const char* pupil : c.right) EXPECT_EQ(Judge(solution.answer, pupil, 3).match, AnswerMatch::kRight) << pupil;
    for (const char* pupil : c.wrong) EXPECT_EQ(Judge(solution.answer, pupil, 3).match, AnswerMatch::kWrong) << pupil;
    EXPECT_EQ(Judge(solution.answer, "да", 3).match, AnswerMatch::kUnreadable);
  }
  EXPECT_EQ(RefusalOf([] {
              ParseBasesEnding(std::vector<std::string>{"-1", "13"}, {});
            }),
            "число «-1»: ОШИБКА, нужно целое число от 0 до 1000000000000");
  EXPECT_NE(RefusalOf([] { ParseFindBase(std::vector<std::string>{"25", "0100"}, {}); }), "");
}

// The record of the number in the base, highest digit first.
std::string RecordIn(long long number, long long base) {
  std::string record;
  do {
    record.insert(0, number % base < 36 ? DigitText(static_cast<int>(number % base), 36) : "?");
    number /= base;
  } while (number > 0);
  return record;
}

// The bases from 2 to the number + 1 whose record passes the test, as the answer lists them.
template <typename Test>
std::string BruteForceBases(long long number, Test test) {
  std::string list;
  for (long long base = 2; base <= number + 1; ++base) {
    if (test(RecordIn(number, base), base)) list += (list.empty() ? "" : ", ") + std::to_string(base);
  }
  return list;
}

int LargestDigit(const std::string& digits) {
  int largest = 0;
  for (const char ch : digits) largest = std::max(largest, DigitValueOrNone(ch));
  return largest;
}

TEST(DrawBasesTest, DrawsTasksWhoseBasesBruteForceAgrees) {
  ForEachDraw(DrawBasesEnding, {}, [](const DrawnWords& d) {
    const long long number = std::stoll(d[0]);
    EXPECT_TRUE(number >= 20 && number <= 999) << d[0];
    const Solution solution = SolutionOf(TaskRequest("bases-ending " + JoinedWords(d), 3, false));
    const std::string bases = BruteForceBases(number, [&](const std::string& record, long long base) {
      return base > LargestDigit(d[1]) && record.ends_with(d[1]);
    });
    EXPECT_FALSE(bases.empty()) << d[0] << " " << d[1];
    EXPECT_LE(std::count(bases.begin(), bases.end(), ','), 3) << d[0] << " " << d[1];
    EXPECT_EQ(solution.answer.result, bases) << d[0] << " " << d[1];
  });
  ForEachDraw(DrawFindBase, {}, [](const DrawnWords& d) {
    const long long number = std::stoll(d[0]);
    const Solution solution = SolutionOf(TaskRequest("find-base " + JoinedWords(d), 3, false));
    const std::string bases = BruteForceBases(
        number, [&](const std::string& record, long long base) { return base > LargestDigit(d[1]) && record == d[1]; });
    EXPECT_EQ(bases.find(','), std::string::npos) << d[0] << " " << d[1];
    EXPECT_EQ(solution.answer.result, bases) << d[0] << " " << d[1];
  });
}

}  // namespace

}  // namespace radix
