#include "exercises/multiplication.h"

#include <string>
#include <vector>

#include "testing/drawn_words.h"
#include "testing/exact_values.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using MultiplicationTest = ExerciseTest;

TEST_F(MultiplicationTest, DirectProductFromItsMenuItem) {
  console.TypeLine("2");
  console.TypeLine("-10.1");
  console.TypeLine("1,1");
  console.AddKeys({Key::Enter});
  EXPECT_EQ(RunTyped(2, 4), Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink&) {
              SolveMultiplicationDirect(2, {"-10.1", "-10.1", "1,1", "1.1"}, 3, report);
            }));
  EXPECT_EQ(ScreenRow(2), "введите первое двоичное число: -10.1");
  EXPECT_EQ(ScreenRow(3), "введите второе двоичное число: 1,1");
  EXPECT_EQ(ScreenRow(4), "Ответ: -10.1 * 1.1 = -11.11 в двоичной системе");
  EXPECT_EQ(ScreenRow(5), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(6), "Нажми Enter, чтобы перемножить ещё два числа, Esc для выхода или другую");
  EXPECT_EQ(queue.Path(), "2/4/");
}

// 0.19 cut short in base 2 makes the product a little below 1.9, which is no
// fault of the program. The one key that dismisses the message also chooses
// what comes next.
TEST_F(MultiplicationTest, ByWayOfDecimalFactorCutShortIsNoFaultAndItsKeyChoosesTheNextStep) {
  const SolverFiles expected = SolverFilesOf([](TextSink& report, TextSink& scratch) {
    SolveMultiplicationByDecimal(2, Decimal("0.19"), 10, 2, report, scratch);
  });
  struct Ending {
    int key;
    std::string queue;
  };
  for (const Ending& ending : {Ending{Key::Esc, "8/"}, Ending{Key::Enter, "2/3/"}}) {
    settings.precision = 1;
    console.TypeLine("2");
    console.TypeLine("0.19");
    console.TypeLine("10");
    console.AddKeys({ending.key});
    EXPECT_EQ(RunTyped(2, 3), Outcome::kDone);
    EXPECT_EQ(WrittenFiles(), expected);
    EXPECT_EQ(ScreenRow(2), "введите первое десятичное число: 0.19");
    EXPECT_EQ(ReportAnswerRows().size(), 2u);
    ExpectAnswerAndClosingFrom(4);
    EXPECT_EQ(ScreenRow(7), "Нажми Enter, чтобы перемножить ещё два числа, Esc для выхода или другую");
    EXPECT_EQ(queue.Path(), ending.queue);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(MultiplicationTest, ParseTakesTheWordsOfItsWayOrRefusesThem) {
  const Operands direct = ParseMultiplication(std::vector<std::string>{"16", "-1a.8", "C"}, {.direct = true}).operands;
  EXPECT_EQ(direct.base, 16);
  EXPECT_TRUE(direct.direct);
  EXPECT_EQ(direct.numerals.a, "-1a.8");
  EXPECT_EQ(direct.numerals.b_text, "C");
  const Operands by_decimal =
      ParseMultiplication(std::vector<std::string>{"10", "2.5", "0"}, {.precision = 0}).operands;
  EXPECT_FALSE(by_decimal.direct);
  EXPECT_EQ(by_decimal.decimals.x, Decimal("2.5"));
  EXPECT_EQ(by_decimal.decimals.y, 0);
  EXPECT_EQ(by_decimal.precision, 1);
  EXPECT_EQ(RefusalOf([] {
              ParseMultiplication(std::vector<std::string>{"10", "1", "1.1.1"}, {.direct = true});
            }),
            "второе число «1.1.1»: ОШИБКА, в числе может быть только одна точка или запятая");
}

TEST(DrawMultiplicationTest, DrawsPairsOfTheWaysRules) {
  for (const int base : {2, 8, 10, 16, 20, 36}) {
    for (const bool direct : {false, true}) {
      SCOPED_TRACE(testing::Message() << "base " << base << (direct ? " direct" : ""));
      const Choices choices{.direct = direct};
      const size_t different =
          ForEachDraw(DrawMultiplication, {.base = base, .direct = direct}, [&](const DrawnWords& words) {
            ASSERT_EQ(words.size(), 2u);
            EXPECT_NE(words[0], words[1]);
            const DrawnWords arguments{std::to_string(base), words[0], words[1]};
            const Operands operands = ParseMultiplication(arguments, choices).operands;
            if (direct) {
              ExpectGoodNumeralPair(base, words, base == 2 ? 4 : 2, base == 2 ? 4 : 2);
            } else {
              ExpectGoodDecimalPair(base, operands, 2, 2);
            }
          });
      EXPECT_GT(different, 200u);
    }
  }
}

}  // namespace

}  // namespace radix
