#include "exercises/code_division.h"

#include <algorithm>
#include <string>
#include <vector>

#include "testing/exercise_test.h"
#include "testing/report_lines.h"

namespace {

using Lines = std::vector<std::string>;

class CodeDivisionTest : public ExerciseTest {
 protected:
  // Divides a by b, typed as the prompts ask for them, and answers the closing
  // message with key.
  Outcome Divide(bool direct, const std::string& a, const std::string& b, int key = Key::Esc) {
    console.TypeLine(a);
    console.TypeLine(b);
    console.AddKeys({key});
    // In section 2 the direct division is item 8 and the one by way of decimal is item 7.
    return RunTyped(2, direct ? 8 : 7);
  }

  int RowWith(const std::string& text) const {
    for (int row = 1; row <= 25; ++row) {
      if (ScreenRow(row).find(text) != std::string::npos) return row;
    }
    return 0;
  }
};

bool Holds(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The row blocks of the division, one for each digit of the quotient.
long Blocks(const Lines& lines) {
  return std::count_if(lines.begin(), lines.end(),
                       [](const std::string& line) { return line.find('+') != std::string::npos; });
}

Lines Tail(const Lines& lines, size_t count) { return Lines(lines.end() - std::min(count, lines.size()), lines.end()); }

TEST_F(CodeDivisionTest, DirectWorkedExample) {
  EXPECT_EQ(Divide(true, "-0.011", "0.1"), Outcome::kDone);
  EXPECT_EQ(ReadFileBytes("output1.txt"),
            WindowsLines({"даны числа: -0.011 и 0.1", "", "получим прямые коды чисел:", "", "[A] = 1.0.011",
                          "[B] = 0.0.1", "", "получим знак результата:", "", "1 xor 0 = 1", "", "выровняем разряды:",
                          "", "[A] = 0.0.011", "[B] = 0.0.100", "", "получим прямой и дополнительный коды делителя",
                          "", "[B]пк = 0.0.100", "[B]дк = 1.1.100", "", " 0.0.110", "+1.1.100", " -------",
                          " 0.0.010", "", "  0.0.100", " +1.1.100", "  -------", "  0.0.000", "", "",
                          "окончательный результат равен: -0.11"}));
  EXPECT_NE(RowWith("Нажми Enter, чтобы поделить ещё два числа"), 0);
  EXPECT_EQ(queue.Path(), "7/");
}

TEST_F(CodeDivisionTest, PrecisionZeroGivesOneDigit) {
  settings.Precision = 0;
  EXPECT_EQ(Divide(true, "0.1", "0.11"), Outcome::kDone);
  EXPECT_EQ(ReadFileBytes("output1.txt"),
            WindowsLines({"даны числа: 0.1 и 0.11", "", "получим прямые коды чисел:", "", "[A] = 0.0.1",
                          "[B] = 0.0.11", "", "получим знак результата:", "", "0 xor 0 = 0", "", "выровняем разряды:",
                          "", "[A] = 0.0.10", "[B] = 0.0.11", "", "получим прямой и дополнительный коды делителя", "",
                          "[B]пк = 0.0.11", "[B]дк = 1.1.01", "", " 0.1.00", "+1.1.01", " ------", " 0.0.01", "", "",
                          "окончательный результат равен: 0.1"}));
}

TEST_F(CodeDivisionTest, DigitsUntilTheLimitOrAZeroRemainder) {
  struct Case {
    std::string a, b, signs;
    long blocks;
    std::string result;
  } cases[] = {
      {"0.1", "-0.11", "0 xor 1 = 1", 18, "-0.101010101010101010"},
      // equal magnitudes are allowed: the quotient is all ones
      {"0.1", "-0.1", "0 xor 1 = 1", 18, "-0.111111111111111111"},
      {"-0.1", "-1", "1 xor 1 = 0", 1, "0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    ForgetReports();
    EXPECT_EQ(Divide(true, c.a, c.b), Outcome::kDone);
    Lines lines = ReportLines("output1.txt");
    EXPECT_TRUE(Holds(lines, c.signs));
    EXPECT_EQ(Blocks(lines), c.blocks);
    EXPECT_EQ(lines.back(), "окончательный результат равен: " + c.result);
  }
}

TEST_F(CodeDivisionTest, MagnitudesAreAlignedInTheFrameOfTheCodes) {
  struct Case {
    std::string a, b, aligned_a, aligned_b, result;
  } cases[] = {
      {".0", ".11", "[A] = 0.0.00", "[B] = 0.0.11", "0.000000000000000000"},
      // a "," is the point
      {",1", "1,", "[A] = 0.0.1", "[B] = 0.1.0", "0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    ForgetReports();
    EXPECT_EQ(Divide(true, c.a, c.b), Outcome::kDone);
    Lines lines = ReportLines("output1.txt");
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[13], c.aligned_a);
    EXPECT_EQ(lines[14], c.aligned_b);
    EXPECT_EQ(lines.back(), "окончательный результат равен: " + c.result);
  }
}

TEST_F(CodeDivisionTest, DividendLargerThanTheDivisorIsAskedAgain) {
  console.TypeLine("1");
  console.TypeLine("-0.1");
  EXPECT_EQ(Divide(true, "0.1", "1"), Outcome::kDone);
  int row = RowWith("ОШИБКА, делимое не должно быть больше делителя по модулю");
  ASSERT_NE(row, 0);
  EXPECT_EQ(ColorAt(1, row), settings.ErrorColor);
  EXPECT_EQ(ScreenRow(row + 1), "введите первое двоичное число: 0.1");
  Lines lines = ReportLines("output1.txt");
  EXPECT_EQ(lines.front(), "даны числа: 0.1 и 1");
  EXPECT_EQ(lines.back(), "окончательный результат равен: 0.1");
}

TEST_F(CodeDivisionTest, NumberWithTwoPointsIsAskedAgain) {
  console.TypeLine("0.0.1");
  EXPECT_EQ(Divide(true, "0.01", "0.1"), Outcome::kDone);
  int row = RowWith("ОШИБКА, в числе может быть только одна точка или запятая");
  ASSERT_NE(row, 0);
  EXPECT_EQ(ColorAt(1, row), settings.ErrorColor);
  EXPECT_EQ(ReportLines("output1.txt").front(), "даны числа: 0.01 и 0.1");
}

TEST_F(CodeDivisionTest, DivisorOfValueZeroEndsTheProgram) {
  for (std::string zero : {"0", "00", "-0", "0.0", "-,0"}) {
    SCOPED_TRACE(zero);
    ForgetReports();
    EXPECT_EQ(Divide(true, "1", zero, 'x'), Outcome::kDivisionByZero);
    EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines({"даны числа: 1 и " + zero}));
    EXPECT_NE(RowWith("ОШИБКА, произведена попытка деления на 0. Так вот, на 0 делить НЕЛЬЗЯ!!!"), 0);
  }
}

TEST_F(CodeDivisionTest, ZeroDivisorByWayOfDecimalEndsBeforeTheScaling) {
  for (std::string x : {"5", "0"}) {
    SCOPED_TRACE(x);
    ForgetReports();
    EXPECT_EQ(Divide(false, x, "0", 'x'), Outcome::kDivisionByZero);
    EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines({"даны числа: " + x + ".000 и 0.000"}));
    EXPECT_NE(RowWith("ОШИБКА, произведена попытка деления на 0."), 0);
  }
}

TEST_F(CodeDivisionTest, ScaledDivisorByWayOfDecimal) {
  EXPECT_EQ(Divide(false, "5", "2", Key::Enter), Outcome::kDone);
  Lines lines = ReportLines("output1.txt");
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6),
            (Lines{"даны числа: 5.000 и 2.000", "так как число 5.000 по модулю больше числа 2.000, то применим",
                   "масштабирующий коэффициент 10", "", "получим числа: 5.000 и 20.000", ""}));
  EXPECT_TRUE(Holds(lines, "[A] = 0.00101"));
  EXPECT_TRUE(Holds(lines, "[B] = 0.10100"));
  EXPECT_EQ(Tail(lines, 11),
            (Lines{"окончательный результат равен: 0.01", "", "переводим число в десятичную систему счисления", "",
                   "X = 2 ^ -2 = 0.250", "", "сравним полученный результат с ожидаемым:", "",
                   "5.000 / 20.000 = 0.250", "0.250 = 0.250",
                   "с учётом масштабирующего коэффициента 10: 5.000 / 2.000 = 2.500"}));
  EXPECT_NE(RowWith("Нажми Enter, чтобы поделить ещё два числа"), 0);
  EXPECT_EQ(queue.Path(), "2/7/");
}

TEST_F(CodeDivisionTest, EqualMagnitudesAndALargeCoefficient) {
  struct Case {
    std::string x, y;
    Lines scaling;  // the lines after the given numbers, up to the first conversion
    Lines tail;
  } cases[] = {
      {"3", "3", {}, {"3.000 / 3.000 = 1.000", "1.000 = 1.000"}},
      {"-100000", "1",
       {"так как число -100000.000 по модулю больше числа 1.000, то применим", "масштабирующий коэффициент 100000", "",
        "получим числа: -100000.000 и 100000.000", ""},
       {"-100000.000 / 100000.000 = -1.000", "-1.000 = -1.000",
        "с учётом масштабирующего коэффициента 100000: -100000.000 / 1.000 = -99999.619"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ForgetReports();
    EXPECT_EQ(Divide(false, c.x, c.y), Outcome::kDone);
    Lines lines = ReportLines("output1.txt");
    ASSERT_GE(lines.size(), c.scaling.size() + 2);
    EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 1 + c.scaling.size()), c.scaling);
    EXPECT_EQ(lines[c.scaling.size() + 1], "");  // the first conversion begins
    std::string sign = c.x[0] == '-' ? "-" : "";
    EXPECT_TRUE(Holds(lines, "окончательный результат равен: " + sign + "0.111111111111111111"));
    EXPECT_EQ(Tail(lines, c.tail.size()), c.tail);
    EXPECT_NE(RowWith("Нажми Enter, чтобы поделить ещё два числа"), 0);
  }
}

TEST_F(CodeDivisionTest, PairWhoseScaledDivisorIsTooLargeToConvertIsAskedAgain) {
  console.TypeLine("9000000000000000000");
  console.TypeLine("1");
  EXPECT_EQ(Divide(false, "1", "2"), Outcome::kDone);
  int row = RowWith("ОШИБКА, делимое слишком велико: делитель после масштабирования больше 2^63");
  ASSERT_NE(row, 0);
  EXPECT_EQ(ColorAt(1, row), settings.ErrorColor);
  EXPECT_EQ(ScreenRow(row + 1), "введите первое десятичное число: 1");
  EXPECT_EQ(ReportLines("output1.txt").front(), "даны числа: 1.000 и 2.000");
}

// The quotient's 18 binary digits read back exactly: 0.36646 is 0.366, as
// the quotient of the decimal numbers, and nothing failed.
TEST_F(CodeDivisionTest, QuotientCutShortInBinaryIsNoFault) {
  EXPECT_EQ(Divide(false, "9528", "26", Key::Enter), Outcome::kDone);
  Lines lines = ReportLines("output1.txt");
  EXPECT_EQ(Tail(lines, 3), (Lines{"9528.000 / 26000.000 = 0.366", "0.366 = 0.366",
                                   "с учётом масштабирующего коэффициента 1000: 9528.000 / 26.000 = 366.459"}));
  EXPECT_EQ(RowWith("ОШИБКА, полученный результат не совпал"), 0);
  EXPECT_NE(RowWith("Нажми Enter, чтобы поделить ещё два числа"), 0);
  EXPECT_EQ(queue.Path(), "2/7/");
}

TEST_F(CodeDivisionTest, KeyAfterTheClosingMessageChoosesWhatComesNext) {
  // Enter repeats the item, Esc gives "7/", and another key such as 'q' gives the section, "2/".
  struct Case {
    bool direct;
    int key;
    std::string queue;
  } cases[] = {{true, Key::Enter, "2/8/"}, {false, Key::Enter, "2/7/"}, {false, Key::Esc, "7/"}, {true, 'q', "2/"}};
  for (const Case& c : cases) {
    ForgetReports();
    // "0.1" is a half when read as binary and a tenth when read as decimal, so the pair suits both
    // ways.
    EXPECT_EQ(Divide(c.direct, "0.1", "1", c.key), Outcome::kDone);
    EXPECT_EQ(queue.Path(), c.queue);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(CodeDivisionTest, DivisionByZeroFromTheMenuItems) {
  struct Case {
    std::string item, divisor, given;
  } cases[] = {{"7/", "0", "даны числа: 1.000 и 0.000"}, {"8/", "00", "даны числа: 1 и 00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ForgetReports();
    console.TypeLine("1");
    console.TypeLine(c.divisor);
    console.AddKeys({Key::Enter});
    EXPECT_EQ(RunTyped(2, std::stoi(c.item)), Outcome::kDivisionByZero);
    EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines({c.given}));
    EXPECT_NE(RowWith("ОШИБКА, произведена попытка деления на 0."), 0);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

}  // namespace
