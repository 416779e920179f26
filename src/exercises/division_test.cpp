#include "exercises/division.h"

#include <algorithm>
#include <string>
#include <vector>

#include "testing/exercise_test.h"
#include "testing/report_lines.h"

namespace {

using Lines = std::vector<std::string>;

Lines Joined(Lines head, const Lines& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The report of a direct division up to the first row of the corner.
Lines DirectHead(const std::string& a, const std::string& b, const std::string& signs) {
  return {"даны числа: " + a + " и " + b, "", "получим знак результата:", "", signs, "",
          "поделим модули чисел:", ""};
}

class DivisionTest : public ExerciseTest {
 protected:
  // Divides a by b in the base, typed as the prompts ask for them, and answers
  // the closing message with key.
  Outcome Divide(bool direct, const std::string& base, const std::string& a, const std::string& b,
             int key = Key::Esc) {
    console.TypeLine(base);
    console.TypeLine(a);
    console.TypeLine(b);
    console.AddKeys({key});
    return RunTyped(2, direct ? 6 : 5);
  }

  // The first screen row that holds the text, 0 when none does.
  int RowWith(const std::string& text) const {
    for (int row = 1; row <= 25; ++row) {
      if (ScreenRow(row).find(text) != std::string::npos) return row;
    }
    return 0;
  }
};

TEST_F(DivisionTest, DirectWorkedExample) {
  EXPECT_EQ(Divide(true, "10", "7", "2"), Outcome::kDone);
  EXPECT_EQ(ReadFileBytes("output1.txt"),
            WindowsLines(Joined(DirectHead("7", "2", "0 xor 0 = 0"),
                                {"7|2", "6|-", "-|", "10", "10", "--", " 0", "",
                                 "окончательный результат равен: 3.5"})));
  EXPECT_NE(RowWith("Нажми Enter, чтобы поделить ещё два числа, Esc для выхода или другую"), 0);
  EXPECT_EQ(queue.Path(), "7/");
}

// The digits after the point follow the precision set; the corner is laid out by the core.
TEST_F(DivisionTest, DigitsFollowThePrecision) {
  struct Case {
    int precision;
    std::string base, a, b, signs, result;
  } cases[] = {
      {3, "10", "100", "7", "0 xor 0 = 0", "14.2857"},
      {3, "16", "1A.8", "-0.4", "0 xor 1 = 1", "-6A"},
      {3, "8", "-1", "3", "1 xor 0 = 1", "-0.25252"},
      {0, "10", "100", "7", "0 xor 0 = 0", "14.2"},
      {8, "10", "1", "3", "0 xor 0 = 0", "0.3333333333"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base + ": " + c.a + " / " + c.b);
    ForgetReports();
    settings.Precision = static_cast<uint8_t>(c.precision);
    EXPECT_EQ(Divide(true, c.base, c.a, c.b), Outcome::kDone);
    Lines lines = ReportLines("output1.txt");
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[4], c.signs);
    EXPECT_EQ(lines.back(), "окончательный результат равен: " + c.result);
  }
}

TEST_F(DivisionTest, ZeroDividendGivesZeroWithoutScaling) {
  struct Case {
    std::string a, signs, row;
  } cases[] = {{"0", "0 xor 0 = 0", "0"}, {"-0.00", "1 xor 0 = 1", "0.00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    ForgetReports();
    EXPECT_EQ(Divide(true, "10", c.a, "5"), Outcome::kDone);
    EXPECT_EQ(ReadFileBytes("output1.txt"),
              WindowsLines(Joined(DirectHead(c.a, "5", c.signs), {c.row + "|5", "", "окончательный результат равен: 0"})));
  }
}

TEST_F(DivisionTest, NumberWithTwoPointsIsAskedAgainAndACommaIsThePoint) {
  console.TypeLine("4");
  console.TypeLine("1.2.3");
  console.TypeLine("12,3");
  console.TypeLine("1.0,0");
  console.TypeLine("1");
  console.AddKeys({Key::Esc});
  EXPECT_EQ(RunTyped(2, 6), Outcome::kDone);
  int row = RowWith("ОШИБКА, в числе может быть только одна точка или запятая");
  ASSERT_NE(row, 0);
  EXPECT_EQ(ColorAt(1, row), settings.ErrorColor);
  EXPECT_EQ(ScreenRow(row + 1), "введите первое четверичное число: 12,3");
  EXPECT_EQ(ReportLines("output1.txt").front(), "даны числа: 12,3 и 1");
  EXPECT_EQ(ReportLines("output1.txt").back(), "окончательный результат равен: 12.3");
}

TEST_F(DivisionTest, DivisorOfValueZeroEndsTheProgram) {
  for (std::string zero : {"0", "00", "0.0", "-0", "-0,0"}) {
    SCOPED_TRACE(zero);
    ForgetReports();
    EXPECT_EQ(Divide(true, "10", "7", zero, 'x'), Outcome::kDivisionByZero);
    EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines({"даны числа: 7 и " + zero}));
    EXPECT_NE(RowWith("ОШИБКА, произведена попытка деления на 0. Так вот, на 0 делить НЕЛЬЗЯ!!!"), 0);
  }
}

TEST_F(DivisionTest, WorkedExampleByWayOfDecimal) {
  EXPECT_EQ(Divide(false, "10", "7", "2", Key::Enter), Outcome::kDone);
  auto conversion = [](const std::string& n) {
    return Lines{"", "переводим число " + n + ".000 в десятичную систему счисления", "",
                 "1) перевод целой части", "", n, "", "целая часть десятичного числа равна: " + n, "",
                 "2) перевод дробной части", "", " 0.000", "-------", "", "десятичное число равно: " + n};
  };
  Lines expected = Joined(Joined(Joined({"даны числа: 7.000 и 2.000"}, conversion("7")), conversion("2")),
                          {"", "получим знак результата:", "", "0 xor 0 = 0", "", "поделим модули чисел:", "",
                           "7|2", "6|---", "-|3.5", "10", "10", "--", " 0", "",
                           "окончательный результат равен: 3.5", "",
                           "переводим число в десятичную систему счисления", "",
                           "X = 5 * 10 ^ -1 + 3 * 10 ^ 0 = 3.500", "", "сравним полученный результат с ожидаемым:",
                           "", "7.000 / 2.000 = 3.500", "3.500 = 3.500"});
  EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines(expected));
  EXPECT_NE(RowWith("Нажми Enter, чтобы поделить ещё два числа"), 0);
  EXPECT_EQ(queue.Path(), "2/5/");
}

TEST_F(DivisionTest, ZeroByWayOfDecimal) {
  EXPECT_EQ(Divide(false, "2", "0", "-5"), Outcome::kDone);
  Lines lines = ReportLines("output1.txt");
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(Lines(lines.end() - 6, lines.end()),
            (Lines{"X =  = 0.000", "", "сравним полученный результат с ожидаемым:", "", "0.000 / -5.000 = 0.000",
                   "0.000 = 0.000"}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "окончательный результат равен: 0"), lines.end());
  EXPECT_NE(RowWith("Нажми Enter, чтобы поделить ещё два числа"), 0);
}

TEST_F(DivisionTest, ZeroDivisorByWayOfDecimalKeepsTheStepsWritten) {
  EXPECT_EQ(Divide(false, "2", "5", "0", 'x'), Outcome::kDivisionByZero);
  Lines lines = ReportLines("output1.txt");
  EXPECT_EQ(lines.front(), "даны числа: 5.000 и 0.000");
  EXPECT_EQ(lines.back(), "двоичное число равно: 101");
  EXPECT_NE(RowWith("ОШИБКА, произведена попытка деления на 0."), 0);
}

TEST_F(DivisionTest, PairWhoseQuotientIsTooLargeToConvertIsAskedAgain) {
  for (const char* line : {"16", "9000000000000000000", "0.5", "1", "2"}) console.TypeLine(line);
  console.AddKeys({Key::Esc});
  EXPECT_EQ(RunTyped(2, 5), Outcome::kDone);
  int row = RowWith("ОШИБКА, частное слишком велико, по модулю оно должно быть меньше 2^63");
  ASSERT_NE(row, 0);
  EXPECT_EQ(ColorAt(1, row), settings.ErrorColor);
  EXPECT_EQ(ScreenRow(row + 1), "введите первое десятичное число: 1");
  EXPECT_EQ(ReportLines("output1.txt").front(), "даны числа: 1.000 и 2.000");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// With no digits after the point the quotient's two base-10 digits 0.44 are
// written 0, as is 12 / 27 itself, and nothing failed.
TEST_F(DivisionTest, QuotientCutShortIsNoFault) {
  settings.Precision = 0;
  EXPECT_EQ(Divide(false, "10", "12", "27", Key::Enter), Outcome::kDone);
  Lines lines = ReportLines("output1.txt");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "окончательный результат равен: 0.44"), lines.end());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"12 / 27 = 0", "0 = 0"}));
  EXPECT_EQ(RowWith("ОШИБКА, полученный результат не совпал"), 0);
  EXPECT_NE(RowWith("Нажми Enter, чтобы поделить ещё два числа"), 0);
  EXPECT_EQ(queue.Path(), "2/5/");
}

TEST_F(DivisionTest, KeyAfterTheClosingMessageChoosesWhatComesNext) {
  struct Case {
    bool direct;
    int key;
    std::string queue;
  } cases[] = {{true, Key::Enter, "2/6/"}, {false, Key::Enter, "2/5/"}, {true, Key::Esc, "7/"}, {false, 'q', "2/"}};
  for (const Case& c : cases) {
    ForgetReports();
    EXPECT_EQ(Divide(c.direct, "10", "1", "4", c.key), Outcome::kDone);
    EXPECT_EQ(queue.Path(), c.queue);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(DivisionTest, DivisionByZeroFromTheMenuItems) {
  struct Case {
    std::string item, divisor, given;
  } cases[] = {{"5/", "0", "даны числа: 3.000 и 0.000"}, {"6/", "0.0", "даны числа: 3 и 0.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ForgetReports();
    console.TypeLine("10");
    console.TypeLine("3");
    console.TypeLine(c.divisor);
    console.AddKeys({Key::Enter});
    EXPECT_EQ(RunTyped(2, std::stoi(c.item)), Outcome::kDivisionByZero);
    EXPECT_EQ(ReportLines("output1.txt").front(), c.given);
    EXPECT_NE(RowWith("ОШИБКА, произведена попытка деления на 0."), 0);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

}  // namespace
