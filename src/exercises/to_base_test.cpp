#include "exercises/to_base.h"

#include "testing/exercise_test.h"

namespace {

using ToBaseTest = ExerciseTest;

const std::vector<std::string> kWorkedExample = {
    "дано число: 12.375",
    "",
    "переводим число 12.375 в двоичную систему счисления",
    "",
    "1) перевод целой части",
    "",
    "12| 2",
    " -----",
    " 0 |6| 2",
    "   -----",
    "   0 | 3| 2",
    "     -----",
    "     1 | 1",
    "",
    "целая часть двоичного числа равна: 1100",
    "",
    "2) перевод дробной части",
    "",
    " 0.375",
    "-------",
    "0.750|0",
    "0.500|1",
    "0.000|1",
    "",
    "двоичное число равно: 1100.011",
};

TEST_F(ToBaseTest, WorkedExampleOnItsOwnScreen) {
  console.TypeLine("2");
  console.TypeLine("12.375");
  EXPECT_EQ(RunItem(1, 1, Key::Enter), WindowsLines(kWorkedExample));
  EXPECT_EQ(outcome, Outcome::kDone);
  EXPECT_EQ(reports.CurrentName(), "output1.txt");
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-16): 2");
  EXPECT_EQ(ScreenRow(2), "введите десятичное число: 12.375");
  EXPECT_EQ(ScreenRow(3), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(queue.Path(), "1/1/");
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(ReadFileBytes(kScratchFileName), "");
}

TEST_F(ToBaseTest, ReportsAtTheirPrecision) {
  const struct {
    uint8_t precision;
    const char* base;
    const char* typed;
    std::vector<std::string> report;
  } cases[] = {
      {3, "5", "0",
       {"дано число: 0.000", "", "переводим число 0.000 в пятеричную систему счисления", "",
        "1) перевод целой части", "", "0", "", "целая часть пятеричного числа равна: 0", "",
        "2) перевод дробной части", "", " 0.000", "-------", "", "пятеричное число равно: 0"}},
      {3, "2", "-0.5",
       {"дано число: -0.500", "", "переводим число -0.500 в двоичную систему счисления", "",
        "1) перевод целой части", "", "0", "", "целая часть двоичного числа равна: -0", "",
        "2) перевод дробной части", "", " 0.500", "-------", "0.000|1", "", "двоичное число равно: -0.1"}},
      {0, "2", "5.7",
       {"дано число: 5", "", "переводим число 5 в двоичную систему счисления", "", "1) перевод целой части", "",
        "5|2", " ---", "1|2|2", "  ---", " 0|1", "", "целая часть двоичного числа равна: 101", "",
        "2) перевод дробной части", "", " 0", "----", "", "двоичное число равно: 101"}},
  };
  for (const auto& c : cases) {
    settings.Precision = c.precision;
    console.TypeLine(c.base);
    console.TypeLine(c.typed);
    EXPECT_EQ(RunItem(1, 1), WindowsLines(c.report)) << c.typed;
  }
}

// Answers that were once wrong: long fractions, the widest ladders.
TEST_F(ToBaseTest, ExactAnswers) {
  const struct {
    const char* base;
    const char* typed;
    const char* last_line;
  } cases[] = {
      {"2", "0.2", "двоичное число равно: 0.001100110011001100"},
      {"16", "2147483647", "шестнадцатеричное число равно: 7FFFFFFF"},
      {"16", "1e10", "шестнадцатеричное число равно: 2540BE400"},
      {"8", "123456789012", "восьмеричное число равно: 1627646215024"},
  };
  for (const auto& c : cases) {
    console.TypeLine(c.base);
    console.TypeLine(c.typed);
    const std::string report = RunItem(1, 1);
    EXPECT_TRUE(report.ends_with(WindowsLines({c.last_line}))) << c.typed;
  }
}

TEST_F(ToBaseTest, TypedValueBeyondTheLadderIsRefused) {
  console.TypeLine("2");
  console.TypeLine("1e19");
  console.TypeLine("-9223372036854775808");
  console.TypeLine("12.375");
  EXPECT_EQ(RunItem(1, 1), WindowsLines(kWorkedExample));
  const char* refusal = "ОШИБКА, число слишком велико, по модулю оно должно быть меньше 2^63";
  EXPECT_EQ(ScreenRow(2), "введите десятичное число: 1e19");
  EXPECT_EQ(ScreenRow(3), refusal);
  EXPECT_EQ(ColorAt(1, 3), settings.ErrorColor);
  EXPECT_EQ(ScreenRow(4), "введите десятичное число: -9223372036854775808");
  EXPECT_EQ(ScreenRow(5), refusal);
  EXPECT_EQ(ScreenRow(6), "введите десятичное число: 12.375");
  EXPECT_EQ(ColorAt(1, 6), settings.MainColor);
}

}  // namespace
