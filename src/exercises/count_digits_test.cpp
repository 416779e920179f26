#include "exercises/count_digits.h"

#include "app/task_file.h"
#include "exercises/exam_inputs.h"
#include "testing/drawn_words.h"
#include "testing/exercise_test.h"
#include "testing/power_records.h"

namespace radix {

namespace {

using CountDigitsTest = ExerciseTest;

TEST_F(CountDigitsTest, TheExamsTaskThroughTheMenu) {
  console.TypeLine("2");
  console.TypeLine("4^2014 + 2^2015 - 8");
  console.TypeLine("1");
  console.TypeLine("1");
  RunItem(4, 7, Key::Enter);
  EXPECT_EQ(outcome, Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink&) {
              SolveDigitCount(ParsePowerSum(2, "4^2014 + 2^2015 - 8").sum, {CountedKind::kDigit, 1}, report);
            }));
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-100): 2");
  EXPECT_EQ(ScreenRow(2), "введите выражение (например, 4^2014 + 2^2015 - 8): 4^2014 + 2^2015 - 8");
  EXPECT_EQ(ScreenRow(3), "считать: 1 - цифру, 2 - цифры больше данной, 3 - нули, 4 - ненулевые цифры: 1");
  EXPECT_EQ(ScreenRow(4), "введите цифру: 1");
  EXPECT_EQ(ScreenRow(5), "Ответ: 2013");
  EXPECT_EQ(ScreenRow(6), "Операция выполнена успешно, результат - файл output1.txt");
}

// The last word is the digit unless an option says what is counted.
TEST(CountDigitsParse, TakesTheDigitOrTheOption) {
  const GivenOption above[] = {{"--above", "a"}};
  const GivenOption zeros[] = {{"--zeros", ""}};
  const GivenOption nonzero[] = {{"--nonzero", ""}};
  const GivenOption both[] = {{"--zeros", ""}, {"--nonzero", ""}};
  const struct {
    std::vector<std::string> words;
    std::span<const GivenOption> options;
    CountedKind kind;
    int digit;
  } cases[] = {
      {{"2", "4^2014", "+", "2^2015", "-", "8", "1"}, {}, CountedKind::kDigit, 1},
      {{"2", "4^2014 + 2^2015 - 8", "1"}, {}, CountedKind::kDigit, 1},
      {{"16", "16^300 - 1"}, above, CountedKind::kAbove, 10},
      {{"7", "6*2401^1525", "-", "15"}, zeros, CountedKind::kZeros, 0},
      {{"49", "7^100 - 1", "48"}, {}, CountedKind::kDigit, 48},
      {{"49", "7^100 - 1"}, nonzero, CountedKind::kNonzero, 0},
  };
  for (const auto& c : cases) {
    const CountDigitsRequest request = ParseCountDigits(c.words, {.options = c.options});
    EXPECT_EQ(request.query.kind, c.kind) << c.words[1];
    EXPECT_EQ(request.query.digit, c.digit) << c.words[1];
  }
  EXPECT_EQ(RefusalOf([&] {
              ParseCountDigits(std::vector<std::string>{"2", "4^20"}, {});
            }),
            "count-digits: после выражения нужна цифра (или --above D, --zeros, --nonzero)");
  EXPECT_EQ(RefusalOf([&] {
              ParseCountDigits(std::vector<std::string>{"2", "4^20"}, {.options = both});
            }),
            "count-digits: нужен только один из параметров --above, --zeros, --nonzero");
  EXPECT_EQ(RefusalOf([&] {
              ParseCountDigits(std::vector<std::string>{"101", "4^20", "1"}, {});
            }),
            "основание «101»: ОШИБКА, нужно целое число от 2 до 100");
  EXPECT_NE(RefusalOf([&] { ParseCountDigits(std::vector<std::string>{"2", "4^20", "2"}, {}); }), "");
}

// What the drawn task's last word asks to count.
DigitQuery DrawnQuery(int base, const std::string& last) {
  if (last == "--zeros") return {CountedKind::kZeros, 0};
  if (last == "--nonzero") return {CountedKind::kNonzero, 0};
  if (last.starts_with("--above=")) return {CountedKind::kAbove, ParseQueryDigit(base, last.substr(8)).digit};
  return {CountedKind::kDigit, ParseQueryDigit(base, last).digit};
}

// Every drawn task solves from its task line; its base and powers are the
// exam's, its count never 0, and (for the first few hundred, whose exact
// value is worked out) the count of the exact record.
TEST(DrawCountDigitsTest, DrawsTheExamsFormsWhoseCountTheExactRecordAgrees) {
  int exact = 0;
  ForEachDraw(DrawCountDigits, {}, [&](const DrawnWords& d) {
    const int base = std::stoi(d[0]);
    EXPECT_TRUE((base >= 5 && base <= 27) || base == 49) << d[0];
    const Solution solution = SolutionOf(TaskRequest("count-digits " + JoinedWords(d), 3, false));
    EXPECT_NE(solution.answer.result, "0") << d[1];
    const PowerSum sum = ParsePowerSum(base, d[1]).sum;
    for (const PowerTerm& term : sum.terms) {
      if (term.power_base != 0) {
        EXPECT_TRUE(term.exponent >= 33 && term.exponent <= 3000) << d[1];
      }
    }
    if (++exact <= 300) {
      EXPECT_EQ(solution.answer.result, std::to_string(ExactCount(sum, DrawnQuery(base, d[2])))) << d[1];
    }
  });
}

}  // namespace

}  // namespace radix
