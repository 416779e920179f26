#include "exercises/to_decimal.h"

#include "core/convert_to_decimal.h"
#include "testing/drawn_words.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using ToDecimalTest = ExerciseTest;

TEST_F(ToDecimalTest, ReportOfTheTypedNumberOnItsOwnScreen) {
  console.TypeLine("2");
  console.TypeLine("101,1");
  RunItem(1, 2, Key::Enter);
  EXPECT_EQ(outcome, Outcome::kDone);
  EXPECT_EQ(WrittenFiles(),
            SolverFilesOf([](TextSink& report, TextSink&) { SolveToDecimal(2, "101,1", "101.1", 3, report); }));
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-36): 2");
  EXPECT_EQ(ScreenRow(2), "введите двоичное число: 101,1");
  EXPECT_EQ(ScreenRow(3), "Ответ: 101.1 в двоичной системе = 5.5 в десятичной системе");
  EXPECT_EQ(ScreenRow(4), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(5), "Нажми Enter, чтобы перевести ещё число, Esc для выхода или другую");
  EXPECT_EQ(queue.Path(), "1/2/");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// The report gives the number as typed without the blanks around it; the
// steps work with "." for its point.
TEST_F(ToDecimalTest, AskKeepsTheNumberAsTypedAndAsItsNumeral) {
  const struct {
    const char* base;
    std::string typed;
    std::string text;
    std::string numeral;
  } cases[] = {
      {"10", "  12,5 ", "12,5", "12.5"},
      {"16", "-1a.8", "-1a.8", "-1a.8"},
      {"2", "-0", "-0", "-0"},
      {"2", std::string(40, '1'), std::string(40, '1'), std::string(40, '1')},
  };
  for (const auto& c : cases) {
    console.TypeLine(c.base);
    console.TypeLine(c.typed);
    ToDecimalRequest request;
    EXPECT_EQ(Run([&] { request = AskToDecimal(session, {.precision = 5}); }), -1);
    EXPECT_EQ(request.base, std::stoi(c.base)) << c.typed;
    EXPECT_EQ(request.number.text, c.text) << c.typed;
    EXPECT_EQ(request.number.numeral, c.numeral) << c.typed;
    EXPECT_EQ(request.precision, 5);
  }
}

TEST_F(ToDecimalTest, ParseTakesTheWordsOrRefusesThem) {
  const ToDecimalRequest request = ParseToDecimal(std::vector<std::string>{"8", " 17,4"}, {});
  EXPECT_EQ(request.base, 8);
  EXPECT_EQ(request.number.text, "17,4");
  EXPECT_EQ(request.number.numeral, "17.4");
  EXPECT_EQ(request.precision, 3);

  const struct {
    std::vector<std::string> words;
    const char* refusal;
  } cases[] = {
      {{"37", "1"}, "основание «37»: ОШИБКА, основание должно быть между 2 и 36"},
      {{"2", "102"},
       "число «102»: ОШИБКА, двоичное число не должно содержать цифру 2, оно может содержать цифры "
       "только от 0 до 1"},
      {{"2", "1.0.1"}, "число «1.0.1»: ОШИБКА, в числе может быть только одна точка или запятая"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf([&] { ParseToDecimal(c.words, {}); }), c.refusal) << c.words[1];
  }
}

// Two or three integer digits of the base (from the base to 99 in a small
// one); a fraction, where the base has one
// whose decimal ends within the precision, of at most four digits.
TEST(DrawToDecimalTest, DrawsNumeralsWhoseDecimalEndsWithinThePrecision) {
  struct Row {
    int base;
    int precision;
    bool fractions;
  };
  for (const Row row : {Row{2, 3, true}, Row{8, 3, true}, Row{16, 3, true}, Row{16, 4, true}, Row{3, 3, false},
                        Row{6, 3, true}, Row{12, 2, true}, Row{10, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "base " << row.base << " precision " << row.precision);
    int with_fraction = 0;
    const size_t different =
        ForEachDraw(DrawToDecimal, {.precision = row.precision, .base = row.base}, [&](const DrawnWords& words) {
          ASSERT_EQ(words.size(), 1u);
          const ToDecimalRequest request =
              ParseToDecimal(DrawnWords{std::to_string(row.base), words[0]}, {.precision = row.precision});
          const std::string& numeral = request.number.numeral;
          const Real whole = Int(NumeralValue(row.base, numeral));
          EXPECT_TRUE(whole >= row.base && whole < std::max(row.base * row.base * row.base, 100)) << numeral;
          EXPECT_LE(FractionDigitCount(numeral), 4) << numeral;
          EXPECT_LE(DecimalPlaces(NumeralValue(row.base, numeral)), row.precision) << numeral;
          with_fraction += FractionDigitCount(numeral) > 0;
        });
    EXPECT_EQ(with_fraction > 0, row.fractions);
    EXPECT_GT(different, 90u);
  }
}

}  // namespace

}  // namespace radix
