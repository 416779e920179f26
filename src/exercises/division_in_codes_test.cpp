#include "exercises/division_in_codes.h"

#include <string>
#include <vector>

#include "core/convert_to_decimal.h"
#include "testing/drawn_words.h"
#include "testing/exact_values.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

class CodeDivisionTest : public ExerciseTest {
 protected:
  // Divides a by b, typed as the prompts ask for them, and answers the closing
  // message with key.
  Outcome Divide(bool direct, const std::string& a, const std::string& b, int key = Key::Esc) {
    console.TypeLine(a);
    console.TypeLine(b);
    console.AddKeys({key});
    return RunTyped(2, direct ? 8 : 7);
  }
};

// The values of the new remainders are worked out into tempfile.tmp.
TEST_F(CodeDivisionTest, DirectFromItsMenuItem) {
  EXPECT_EQ(Divide(true, "-0,011", "0.1"), Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink& scratch) {
              SolveCodeDivisionDirect({"-0,011", "-0.011", "0.1", "0.1"}, 3, report, scratch);
            }));
  EXPECT_EQ(ScreenRow(1), "введите первое двоичное число: -0,011");
  EXPECT_EQ(ScreenRow(2), "введите второе двоичное число: 0.1");
  EXPECT_EQ(ScreenRow(3), "Ответ: -0.011 / 0.1 = -0.11 в двоичной системе");
  EXPECT_EQ(ScreenRow(4), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(5), "Нажми Enter, чтобы поделить ещё два числа, Esc для выхода или другую");
  EXPECT_EQ(queue.Path(), "8/");
}

TEST_F(CodeDivisionTest, ByWayOfDecimalFromItsMenuItem) {
  EXPECT_EQ(Divide(false, "5", "2", Key::Enter), Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink& scratch) {
              SolveCodeDivisionByDecimal(5, 2, 3, report, scratch);
            }));
  EXPECT_EQ(ScreenRow(1), "введите первое десятичное число: 5");
  EXPECT_NE(RowWith("Нажми Enter, чтобы поделить ещё два числа"), 0);
  EXPECT_EQ(queue.Path(), "2/7/");
}

// A dividend larger in magnitude than the divisor is divided too: the divisor
// is scaled.
TEST_F(CodeDivisionTest, ALargerDividendIsTaken) {
  EXPECT_EQ(Divide(true, "110", "-11"), Outcome::kDone);
  EXPECT_EQ(ScreenRow(3), "Ответ: 110 / (-11) = -10 в двоичной системе");
  const Operands parsed = ParseCodeDivision(std::vector<std::string>{"1", "-0.1"}, {.direct = true}).operands;
  EXPECT_EQ(parsed.numerals.a, "1");
  EXPECT_EQ(parsed.numerals.b, "-0.1");
}

// A refused pair is told and both numbers are asked again.
TEST_F(CodeDivisionTest, RefusedPairsAreAskedAgain) {
  const struct {
    bool direct;
    std::vector<std::string> typed;
    const char* refusal;
    const char* asked_again;
  } cases[] = {
      {true,
       {"0.0.1", "0.1", "1"},
       "ОШИБКА, в числе может быть только одна точка или запятая",
       "введите первое двоичное число: 0.1"},
      {false, {"1e-21", "0.1", "1"}, "ОШИБКА, после точки не больше 20 цифр", "введите первое десятичное число: 0.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    console.Clear();
    for (const std::string& line : c.typed) console.TypeLine(line);
    CodeDivisionRequest request;
    EXPECT_EQ(Run([&] { request = AskCodeDivision(session, {.direct = c.direct}); }), -1);
    const int row = RowWith(c.refusal);
    ASSERT_NE(row, 0);
    EXPECT_EQ(ColorAt(1, row), settings.error_color);
    EXPECT_EQ(ScreenRow(row + 1), c.asked_again);
    const Operands& got = request.operands;
    EXPECT_EQ(got.base, 2);
    EXPECT_EQ(got.direct, c.direct);
    if (c.direct) {
      EXPECT_EQ(got.numerals.a, "0.1");
      EXPECT_EQ(got.numerals.b, "1");
    } else {
      EXPECT_EQ(got.decimals.x, Decimal("0.1"));
      EXPECT_EQ(got.decimals.y, 1);
    }
  }
}

// A divisor of value zero, however typed: the report gives the numbers and
// stops (by way of decimal before the scaling), and the program ends on the
// screen of the division by zero.
TEST_F(CodeDivisionTest, DivisorOfValueZeroEndsTheProgram) {
  const struct {
    bool direct;
    std::string a, zero, given;
  } cases[] = {
      {true, "1", "0", "даны числа: 1 и 0"},     {true, "1", "00", "даны числа: 1 и 00"},
      {true, "1", "-0", "даны числа: 1 и -0"},   {true, "1", "0.0", "даны числа: 1 и 0.0"},
      {true, "1", "-,0", "даны числа: 1 и -,0"}, {false, "5", "0", "даны числа: 5 и 0"},
      {false, "0", "0", "даны числа: 0 и 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.zero);
    ForgetReports();
    EXPECT_EQ(Divide(c.direct, c.a, c.zero, 'x'), Outcome::kDivisionByZero);
    EXPECT_EQ(WrittenFiles(), (SolverFiles{WindowsLines({c.given}), ""}));
    EXPECT_NE(RowWith("ОШИБКА, произведена попытка деления на 0. Так вот, на 0 делить НЕЛЬЗЯ!!!"), 0);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(CodeDivisionTest, KeyAfterTheClosingMessageChoosesWhatComesNext) {
  struct Case {
    bool direct;
    int key;
    std::string queue;
  } cases[] = {{true, Key::Enter, "2/8/"}, {false, Key::Enter, "2/7/"}, {false, Key::Esc, "8/"}, {true, 'q', "2/"}};
  for (const Case& c : cases) {
    ForgetReports();
    EXPECT_EQ(Divide(c.direct, "0.1", "1", c.key), Outcome::kDone);
    EXPECT_EQ(queue.Path(), c.queue);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// Two binary numbers, or two decimals; the command line refuses what the prompts ask again, and a zero divisor.
TEST_F(CodeDivisionTest, ParseTakesTwoNumbersOrRefusesThem) {
  const Operands direct = ParseCodeDivision(std::vector<std::string>{",1", "1,"}, {.direct = true}).operands;
  EXPECT_EQ(direct.base, 2);
  EXPECT_EQ(direct.numerals.a_text, ",1");
  EXPECT_EQ(direct.numerals.a, ".1");
  EXPECT_EQ(direct.numerals.b, "1.");
  const Operands by_decimal = ParseCodeDivision(std::vector<std::string>{"9528", "26"}, {}).operands;
  EXPECT_EQ(by_decimal.base, 2);
  EXPECT_EQ(by_decimal.decimals.x, 9528);
  EXPECT_EQ(by_decimal.decimals.y, 26);

  const struct {
    bool direct;
    std::vector<std::string> words;
    const char* refusal;
  } cases[] = {
      {true, {"1", "-,0"}, "второе число: деление на ноль"},
      {false, {"1", "0"}, "второе число: деление на ноль"},
      {false,
       {"1", "0,000000000000000000001"},
       "второе число «0,000000000000000000001»: ОШИБКА, после точки не больше 20 цифр"},
      {true,
       {"0.2", "1"},
       "первое число «0.2»: ОШИБКА, двоичное число не должно содержать цифру 2, оно может "
       "содержать цифры только от 0 до 1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf([&] { ParseCodeDivision(c.words, {.direct = c.direct}); }), c.refusal) << c.words[0];
  }
}

// Of either sign, the dividend smaller in magnitude than the divisor, the
// quotient one a pupil can finish; decimals end in binary within the precision.
TEST(DrawCodeDivisionTest, DrawsPairsTheDivisionInCodesTakes) {
  for (const bool direct : {false, true}) {
    SCOPED_TRACE(direct ? "direct" : "by way of decimal");
    const Choices choices{.direct = direct};
    int negative = 0;
    const size_t different = ForEachDraw(DrawCodeDivision, {.base = 2, .direct = direct}, [&](const DrawnWords& words) {
      ASSERT_EQ(words.size(), 2u);
      const Operands operands = ParseCodeDivision(words, choices).operands;
      const Real x = direct ? NumeralValue(2, words[0]) : operands.decimals.x;
      const Real y = direct ? NumeralValue(2, words[1]) : operands.decimals.y;
      EXPECT_LT(abs(x), abs(y)) << words[0] << " / " << words[1];
      const FractionDigits digits = DigitsInBase(2, x / y);
      EXPECT_TRUE(digits.period <= 4 && digits.total <= 8) << words[0] << " / " << words[1];
      for (const Real& value : {x, y}) {
        EXPECT_LE(DigitsInBase(2, value).total, direct ? 2 : operands.precision) << words[0] << " / " << words[1];
      }
      negative += x < 0;
    });
    EXPECT_TRUE(negative > kDrawsOfATest / 3 && negative < 2 * kDrawsOfATest / 3);
    EXPECT_GT(different, 300u);
  }
}

}  // namespace

}  // namespace radix
