#include "exercises/division.h"

#include <string>
#include <vector>

#include "core/code_pages.h"
#include "core/convert_from_decimal.h"
#include "core/convert_to_decimal.h"
#include "testing/drawn_words.h"
#include "testing/exact_values.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

// Adds one call for a whole menu run: base, dividend, divisor, then the key for the closing
// message. The lines are queued in the order of the prompts, so a refused one would shift the
// rest.
class DivisionTest : public ExerciseTest {
 protected:
  // Divides a by b in the base, typed as the prompts ask for them, and answers
  // the closing message with key.
  Outcome Divide(bool direct, const std::string& base, const std::string& a, const std::string& b, int key = Key::Esc) {
    console.TypeLine(base);
    console.TypeLine(a);
    console.TypeLine(b);
    console.AddKeys({key});
    // In section 2 the direct division is item 6 and the one by way of decimal is item 5.
    return RunTyped(2, direct ? 6 : 5);
  }
};

TEST_F(DivisionTest, DirectFromItsMenuItem) {
  EXPECT_EQ(Divide(true, "10", "7", "2"), Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink&) {
              SolveDivisionDirect(10, {"7", "7", "2", "2"}, 3, report);
            }));
  EXPECT_NE(RowWith("введите первое десятичное число: 7"), 0);  // after the remark on base 10
  EXPECT_NE(RowWith("Нажми Enter, чтобы поделить ещё два числа, Esc для выхода или другую"), 0);
  EXPECT_EQ(queue.Path(), "8/");
}

// By way of decimal the conversions done only for the check go to tempfile.tmp.
TEST_F(DivisionTest, ByWayOfDecimalFromItsMenuItemLeavesItsQuietStepsInTheScratchFile) {
  const SolverFiles expected = SolverFilesOf([](TextSink& report, TextSink& scratch) {
    SolveDivisionByDecimal(2, Decimal("1.5"), Decimal("2.25"), 3, report, scratch);
  });
  ASSERT_NE(expected.scratch, "");
  EXPECT_EQ(Divide(false, "2", "1.5", "2.25", Key::Enter), Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), expected);
  EXPECT_NE(RowWith("Нажми Enter, чтобы поделить ещё два числа"), 0);
  EXPECT_EQ(queue.Path(), "2/5/");
}

// Of the five lines, "1.2.3" and "1.0,0" are refused, the second because a point and a comma count
// together. Each is followed by the good line that replaces it.
TEST_F(DivisionTest, NumberWithTwoPointsIsAskedAgainAndACommaIsThePoint) {
  console.TypeLine("4");
  console.TypeLine("1.2.3");
  console.TypeLine("12,3");
  console.TypeLine("1.0,0");
  console.TypeLine("1");
  DivisionRequest request;
  EXPECT_EQ(Run([&] { request = AskDivision(session, {.direct = true}); }), -1);
  const int row = RowWith("ОШИБКА, в числе может быть только одна точка или запятая");
  ASSERT_NE(row, 0);
  EXPECT_EQ(ColorAt(1, row), settings.error_color);
  // Just the refused number is asked again, on the row below the message; the base stays as given.
  EXPECT_EQ(ScreenRow(row + 1), "введите первое четверичное число: 12,3");
  const Operands& got = request.operands;
  EXPECT_EQ(got.base, 4);
  EXPECT_EQ(got.numerals.a_text, "12,3");
  EXPECT_EQ(got.numerals.a, "12.3");
  EXPECT_EQ(got.numerals.b_text, "1");
}

// Nothing limits the quotient: the ladder divides integers of any size.
TEST_F(DivisionTest, LargeQuotientIsTaken) {
  // The dividend still fits a signed 64-bit integer, but the quotient, 18000000000000000000, does
  // not.
  for (const char* line : {"16", "9000000000000000000", "0.5"}) console.TypeLine(line);
  DivisionRequest request;
  EXPECT_EQ(Run([&] { request = AskDivision(session, {}); }), -1);
  EXPECT_EQ(request.operands.decimals.x, Decimal("9000000000000000000"));
  EXPECT_EQ(request.operands.decimals.y, Decimal("0.5"));
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// A divisor of value zero, however typed: the report gives the numbers and
// stops, and the program ends on the screen of the division by zero.
TEST_F(DivisionTest, DirectDivisorOfValueZeroEndsTheProgram) {
  for (std::string zero : {"0", "00", "0.0", "-0", "-0,0"}) {
    SCOPED_TRACE(zero);
    // Frees the name output1.txt, which is read again in each round.
    ForgetReports();
    EXPECT_EQ(Divide(true, "10", "7", zero, 'x'), Outcome::kDivisionByZero);
    // The zero comes back as it was typed: "-0,0" is reported as such, not as 0.
    EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines({"даны числа: 7 и " + zero}));
    EXPECT_NE(RowWith("ОШИБКА, произведена попытка деления на 0. Так вот, на 0 делить НЕЛЬЗЯ!!!"), 0);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// By way of decimal the dividend's conversion is written before the divisor is found zero.
TEST_F(DivisionTest, ByWayOfDecimalZeroDivisorKeepsTheDividendsConversion) {
  const struct {
    const char* base;
    const char* dividend;
    const char* given;
    Real x;
    int base_value;
  } cases[] = {{"2", "5", "даны числа: 5 и 0", 5, 2},
               {"10", "-3.25", "даны числа: -3.25 и 0", Decimal("-3.25"), 10},
               {"8", "0", "даны числа: 0 и 0", 0, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dividend);
    ForgetReports();
    EXPECT_EQ(Divide(false, c.base, c.dividend, "0", 'x'), Outcome::kDivisionByZero);
    StringSink expected;
    expected.WriteLine(FileText(c.given));
    if (c.x != 0) ConvertFromDecimal(c.base_value, c.x, 3, expected);
    EXPECT_EQ(WrittenFiles(), (SolverFiles{FileBytes(expected), ""}));
    EXPECT_NE(RowWith("ОШИБКА, произведена попытка деления на 0."), 0);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(DivisionTest, KeyAfterTheClosingMessageChoosesWhatComesNext) {
  struct Case {
    bool direct;
    int key;
    std::string queue;
  } cases[] = {{true, Key::Enter, "2/6/"}, {false, Key::Enter, "2/5/"}, {true, Key::Esc, "8/"}, {false, 'q', "2/"}};
  for (const Case& c : cases) {
    ForgetReports();
    EXPECT_EQ(Divide(c.direct, "10", "1", "4", c.key), Outcome::kDone);
    EXPECT_EQ(queue.Path(), c.queue);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

// The command line refuses a zero divisor, which has no report there.
TEST_F(DivisionTest, ParseTakesTheWordsOfItsWayOrRefusesThem) {
  const Operands direct = ParseDivision(std::vector<std::string>{"4", "12,3", "1"}, {.direct = true}).operands;
  EXPECT_EQ(direct.base, 4);
  EXPECT_EQ(direct.numerals.a_text, "12,3");
  EXPECT_EQ(direct.numerals.a, "12.3");
  const Operands by_decimal = ParseDivision(std::vector<std::string>{"2", "7", "-2.5"}, {}).operands;
  EXPECT_EQ(by_decimal.decimals.x, 7);
  EXPECT_EQ(by_decimal.decimals.y, Decimal("-2.5"));

  const struct {
    bool direct;
    std::vector<std::string> words;
    const char* refusal;
  } cases[] = {
      {true, {"10", "7", "-0,0"}, "второе число: деление на ноль"},
      {false, {"10", "7", "-0.000"}, "второе число: деление на ноль"},
      {true, {"37", "1", "1"}, "основание «37»: ОШИБКА, основание должно быть между 2 и 36"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf([&] { ParseDivision(c.words, {.direct = c.direct}); }), c.refusal) << c.words[2];
  }
}

// The quotient ends, or repeats with a period of at most four digits, within
// eight digits after the point; the divisor is neither 1 nor the dividend.
TEST(DrawDivisionTest, DrawsPairsWhoseQuotientAPupilCanFinish) {
  for (const int base : {2, 8, 10, 16, 17, 27, 36}) {
    for (const bool direct : {false, true}) {
      SCOPED_TRACE(testing::Message() << "base " << base << (direct ? " direct" : ""));
      const Choices choices{.direct = direct};
      const size_t different =
          ForEachDraw(DrawDivision, {.base = base, .direct = direct}, [&](const DrawnWords& words) {
            ASSERT_EQ(words.size(), 2u);
            const Operands operands =
                ParseDivision(DrawnWords{std::to_string(base), words[0], words[1]}, choices).operands;
            const Real x = direct ? NumeralValue(base, words[0]) : operands.decimals.x;
            const Real y = direct ? NumeralValue(base, words[1]) : operands.decimals.y;
            EXPECT_TRUE(y != 1 && y != x) << words[0] << " / " << words[1];
            const FractionDigits digits = DigitsInBase(base, x / y);
            EXPECT_TRUE(digits.period <= 4 && digits.total <= 8) << words[0] << " / " << words[1];
            if (direct && base > 10) {
              EXPECT_TRUE(HasLetterAndZero(words)) << words[0] << " / " << words[1];
            }
            if (!direct) {
              EXPECT_TRUE(IntegerDigits(words[0]) == 2 || IntegerDigits(words[0]) == 3) << words[0];
            }
          });
      EXPECT_GT(different, 200u);
    }
  }
}

}  // namespace

}  // namespace radix
