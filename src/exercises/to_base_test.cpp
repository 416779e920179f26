#include "exercises/to_base.h"

#include "core/convert_from_decimal.h"
#include "testing/drawn_words.h"
#include "testing/exact_values.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using ToBaseTest = ExerciseTest;

TEST_F(ToBaseTest, ReportOfTheTypedNumberOnItsOwnScreen) {
  console.TypeLine("2");
  console.TypeLine("12.375");
  RunItem(1, 1, Key::Enter);
  EXPECT_EQ(outcome, Outcome::kDone);
  EXPECT_EQ(reports.CurrentName(), "output1.txt");
  EXPECT_EQ(WrittenFiles(),
            SolverFilesOf([](TextSink& report, TextSink&) { SolveToBase(2, Decimal("12.375"), 3, report); }));
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-36): 2");
  EXPECT_EQ(ScreenRow(2), "введите десятичное число: 12.375");
  EXPECT_EQ(ScreenRow(3), "Ответ: 12.375 в десятичной системе = 1100.011 в двоичной системе");
  EXPECT_EQ(ScreenRow(4), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(5), "Нажми Enter, чтобы перевести ещё число, Esc для выхода или другую");
  EXPECT_EQ(queue.Path(), "1/1/");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// The typed decimal is taken exactly; the report works at its places when
// the setting asks for fewer.
TEST_F(ToBaseTest, AskTakesTheBaseAndTheDecimalWithEveryDigit) {
  const struct {
    int precision;
    const char* base;
    const char* typed;
    int expected_base;
    Real value;
    int working_precision;
  } cases[] = {
      {3, "2", "12.375", 2, Decimal("12.375"), 3},   {3, "$10", "-0.5", 16, Decimal("-0.5"), 3},
      {3, "5", "0.0004", 5, Decimal("0.0004"), 4},   {0, "2", "5.7", 2, Decimal("5.7"), 1},
      {8, "3", "1e-8", 3, Decimal("0.00000001"), 8}, {3, "10", "3.14159", 10, Decimal("3.14159"), 5},
      {3, "10", "2.50", 10, Decimal("2.5"), 3},
  };
  for (const auto& c : cases) {
    console.TypeLine(c.base);
    console.TypeLine(c.typed);
    ToBaseRequest request;
    EXPECT_EQ(Run([&] { request = AskToBase(session, {.precision = c.precision}); }), -1);
    EXPECT_EQ(request.base, c.expected_base) << c.typed;
    EXPECT_EQ(request.value, c.value) << c.typed;
    EXPECT_EQ(request.precision, c.working_precision) << c.typed;
  }
}

TEST_F(ToBaseTest, TooManyPlacesAreAskedAgain) {
  console.TypeLine("2");
  console.TypeLine("1e-21");
  console.TypeLine("-9223372036854775808");
  ToBaseRequest request;
  EXPECT_EQ(Run([&] { request = AskToBase(session, {}); }), -1);
  EXPECT_EQ(request.value, Decimal("-9223372036854775808"));
  EXPECT_EQ(ScreenRow(2), "введите десятичное число: 1e-21");
  EXPECT_EQ(ScreenRow(3), "ОШИБКА, после точки не больше 20 цифр");
  EXPECT_EQ(ColorAt(1, 3), settings.error_color);
  EXPECT_EQ(ScreenRow(4), "введите десятичное число: -9223372036854775808");
  EXPECT_EQ(ColorAt(1, 4), settings.main_color);
}

TEST_F(ToBaseTest, ParseTakesTheWordsOrRefusesThem) {
  const ToBaseRequest request = ParseToBase(std::vector<std::string>{" 16 ", "255.0004"}, {.precision = 2});
  EXPECT_EQ(request.base, 16);
  EXPECT_EQ(request.value, Decimal("255.0004"));
  EXPECT_EQ(request.precision, 4);

  const struct {
    std::vector<std::string> words;
    const char* refusal;
  } cases[] = {
      {{"1", "5"}, "основание «1»: ОШИБКА, основание должно быть между 2 и 36"},
      {{"два", "5"}, "основание «два»: ОШИБКА, введено не число"},
      {{"2", "0.123456789012345678901"}, "число «0.123456789012345678901»: ОШИБКА, после точки не больше 20 цифр"},
      {{"2", "1/2"}, "число «1/2»: ОШИБКА, в числе не может быть символа /"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf([&] { ParseToBase(c.words, {}); }), c.refusal) << c.words[1];
  }
}

// A conversion ends within the working precision, or with periodic repeats
// with a period of at most four digits; the decimal has two or three integer
// digits and at most four places.
TEST(DrawToBaseTest, DrawsDecimalsOfTheKindsRules) {
  struct Row {
    int base;
    bool periodic;
    int precision;
    bool fractions;  // whether any fraction can be drawn
  };
  for (const Row row : {Row{2, false, 3, true}, Row{8, false, 3, true}, Row{16, false, 3, true}, Row{2, false, 4, true},
                        Row{3, false, 3, false}, Row{12, false, 3, true}, Row{5, false, 0, true}, Row{2, true, 3, true},
                        Row{3, true, 3, true}, Row{16, true, 3, true}, Row{7, true, 3, true}}) {
    SCOPED_TRACE(testing::Message() << "base " << row.base << (row.periodic ? " periodic" : "") << " precision "
                                    << row.precision);
    const Choices choices{.precision = row.precision, .base = row.base, .periodic = row.periodic};
    int with_fraction = 0;
    const size_t different = ForEachDraw(DrawToBase, choices, [&](const DrawnWords& words) {
      ASSERT_EQ(words.size(), 1u);
      const ToBaseRequest request =
          ParseToBase(DrawnWords{std::to_string(row.base), words[0]}, {.precision = row.precision});
      const std::string& decimal = words[0];
      EXPECT_TRUE(IntegerDigits(decimal) == 2 || IntegerDigits(decimal) == 3) << decimal;
      EXPECT_LE(FractionDigitCount(decimal), 4) << decimal;
      with_fraction += FractionDigitCount(decimal) > 0;
      const FractionDigits digits = DigitsInBase(row.base, request.value);
      if (row.periodic) {
        EXPECT_TRUE(digits.period >= 1 && digits.period <= 4) << decimal;
      } else {
        EXPECT_EQ(digits.period, 0) << decimal;
        EXPECT_LE(digits.total, request.precision) << decimal;
      }
    });
    EXPECT_EQ(with_fraction > 0, row.fractions);
    EXPECT_GT(different, 500u);
  }
}

}  // namespace

}  // namespace radix
