#include "exercises/addition.h"

#include <string>
#include <vector>

#include "testing/drawn_words.h"
#include "testing/exact_values.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

using AdditionTest = ExerciseTest;

TEST_F(AdditionTest, DirectSumFromItsMenuItem) {
  console.TypeLine("2");
  console.TypeLine("1011");
  console.TypeLine("110");
  console.AddKeys({Key::Enter});
  EXPECT_EQ(RunTyped(2, 2), Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink&) {
              SolveAdditionDirect(2, {"1011", "1011", "110", "110"}, 3, report);
            }));
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-36): 2");
  EXPECT_EQ(ScreenRow(2), "введите первое двоичное число: 1011");
  EXPECT_EQ(ScreenRow(3), "введите второе двоичное число: 110");
  EXPECT_EQ(ScreenRow(4), "Ответ: 1011 + 110 = 10001 в двоичной системе");
  EXPECT_EQ(ScreenRow(5), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(6), "Нажми Enter, чтобы сложить ещё два числа, Esc для выхода или другую");
  EXPECT_EQ(queue.Path(), "2/2/");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(AdditionTest, ByWayOfDecimalFromItsMenuItem) {
  console.TypeLine("2");
  console.TypeLine("3");
  console.TypeLine("2");
  console.AddKeys({Key::Enter});
  EXPECT_EQ(RunTyped(2, 1), Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink& scratch) {
              SolveAdditionByDecimal(2, 3, 2, 3, report, scratch);
            }));
  EXPECT_EQ(ScreenRow(2), "введите первое десятичное число: 3");
  EXPECT_EQ(ScreenRow(3), "введите второе десятичное число: 2");
  EXPECT_EQ(ScreenRow(4), "Ответ: 11 + 10 = 101 в двоичной системе (3 + 2 = 5)");
  EXPECT_EQ(ScreenRow(5), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(queue.Path(), "2/1/");
}

TEST_F(AdditionTest, EscAfterTheSumEndsTheProgram) {
  console.TypeLine("8");
  console.TypeLine("777");
  console.TypeLine("1");
  console.AddKeys({Key::Esc});
  EXPECT_EQ(RunTyped(2, 2), Outcome::kDone);
  EXPECT_EQ(queue.Path(), "8/");
}

// Directly the numbers come as typed, a "," kept for the given line and read
// as the point; by way of decimal exactly, and the report works at the most
// places of the setting and the two decimals.
TEST_F(AdditionTest, AskTakesTheNumbersOfItsWay) {
  // With a setting of 3, -0.0001 raises the precision to 4 and 1e-5 raises it to 5, while 1.5 and
  // 2 leave it at 3. The direct rows stay at the setting. Spaces around a number are dropped even
  // from the text kept for the given line, as " 1,5" shows.
  const struct {
    bool direct;
    std::vector<std::string> typed;
    int base;
    TypedPair numerals;
    Real x, y;
    int precision;
  } cases[] = {
      {true, {"16", "-1a.8", "f.c"}, 16, {"-1a.8", "-1a.8", "f.c", "f.c"}, 0, 0, 3},
      {true, {"10", " 1,5", "-7 "}, 10, {"1,5", "1.5", "-7", "-7"}, 0, 0, 3},
      {false, {"8", "0", "-0.0001"}, 8, {}, 0, Decimal("-0.0001"), 4},
      {false, {"11", "0.7", "-2.0009"}, 11, {}, Decimal("0.7"), Decimal("-2.0009"), 4},
      {false, {"2", "2.50", "1e-5"}, 2, {}, Decimal("2.5"), Decimal("0.00001"), 5},
      {false, {"2", "1.5", "2"}, 2, {}, Decimal("1.5"), 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed[1]);
    for (const std::string& line : c.typed) console.TypeLine(line);
    AdditionRequest request;
    // The request is filled through the captured reference, because Run returns a value of its
    // own.
    EXPECT_EQ(Run([&] { request = AskAddition(session, {.precision = 3, .direct = c.direct}); }), -1);
    const Operands& got = request.operands;
    EXPECT_EQ(got.base, c.base);
    EXPECT_EQ(got.direct, c.direct);
    EXPECT_EQ(got.precision, c.precision);
    EXPECT_EQ(got.numerals.a_text, c.numerals.a_text);
    EXPECT_EQ(got.numerals.a, c.numerals.a);
    EXPECT_EQ(got.numerals.b_text, c.numerals.b_text);
    EXPECT_EQ(got.numerals.b, c.numerals.b);
    EXPECT_EQ(got.decimals.x, c.x);
    EXPECT_EQ(got.decimals.y, c.y);
  }
}

// A refused number is asked for again on its own, without going back to the base. The limit is on
// places after the point: 1e19 has 20 digits before it and is taken.
TEST_F(AdditionTest, ByWayOfDecimalTakesLargeNumbersAndRefusesTooManyPlaces) {
  console.TypeLine("16");
  console.TypeLine("0.000000000000000000001");
  console.TypeLine("1e19");
  console.TypeLine("1");
  AdditionRequest request;
  EXPECT_EQ(Run([&] { request = AskAddition(session, {}); }), -1);
  EXPECT_EQ(ScreenRow(2), "введите первое десятичное число: 0.000000000000000000001");
  EXPECT_EQ(ScreenRow(3), "ОШИБКА, после точки не больше 20 цифр");
  EXPECT_EQ(ColorAt(1, 3), settings.error_color);
  EXPECT_EQ(ScreenRow(4), "введите первое десятичное число: 1e19");
  EXPECT_EQ(request.operands.decimals.x, Decimal("1e19"));
  EXPECT_EQ(request.operands.decimals.y, 1);
}

TEST_F(AdditionTest, ParseTakesTheWordsOfItsWayOrRefusesThem) {
  const Operands direct = ParseAddition(std::vector<std::string>{"10", "1,5", "-7"}, {.direct = true}).operands;
  EXPECT_EQ(direct.base, 10);
  EXPECT_TRUE(direct.direct);
  EXPECT_EQ(direct.numerals.a_text, "1,5");
  EXPECT_EQ(direct.numerals.a, "1.5");
  EXPECT_EQ(direct.numerals.b, "-7");
  const Operands by_decimal = ParseAddition(std::vector<std::string>{"2", "1.2345", "-0.0001"}, {}).operands;
  EXPECT_EQ(by_decimal.base, 2);
  EXPECT_FALSE(by_decimal.direct);
  EXPECT_EQ(by_decimal.decimals.x, Decimal("1.2345"));
  EXPECT_EQ(by_decimal.decimals.y, Decimal("-0.0001"));
  EXPECT_EQ(by_decimal.precision, 4);

  const struct {
    bool direct;
    std::vector<std::string> words;
    const char* refusal;
  } cases[] = {
      {false, {"0", "1", "1"}, "основание «0»: ОШИБКА, основание должно быть между 2 и 36"},
      {false, {"2", "1", "1e-21"}, "второе число «1e-21»: ОШИБКА, после точки не больше 20 цифр"},
      {true,
       {"2", "2", "1"},
       "первое число «2»: ОШИБКА, двоичное число не должно содержать цифру 2, оно может "
       "содержать цифры только от 0 до 1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf([&] { ParseAddition(c.words, {.direct = c.direct}); }), c.refusal) << c.words[0];
  }
}

TEST(DrawAdditionTest, DrawsPairsOfTheWaysRules) {
  for (const int base : {2, 8, 10, 12, 16, 20, 36}) {
    for (const bool direct : {false, true}) {
      SCOPED_TRACE(testing::Message() << "base " << base << (direct ? " direct" : ""));
      const Choices choices{.direct = direct};
      const size_t different =
          ForEachDraw(DrawAddition, {.base = base, .direct = direct}, [&](const DrawnWords& words) {
            ASSERT_EQ(words.size(), 2u);
            EXPECT_NE(words[0], words[1]);
            const Operands operands =
                ParseAddition(DrawnWords{std::to_string(base), words[0], words[1]}, choices).operands;
            if (direct) {
              ExpectGoodNumeralPair(base, words, base == 2 ? 4 : 2, base == 2 ? 5 : 3);
            } else {
              ExpectGoodDecimalPair(base, operands, 2, 3);
            }
          });
      EXPECT_GT(different, 200u);
    }
  }
}

}  // namespace

}  // namespace radix
