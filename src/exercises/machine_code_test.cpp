#include "exercises/machine_code.h"

#include <cstdlib>
#include <set>

#include "core/machine_codes.h"
#include "platform/text_file.h"
#include "testing/drawn_words.h"
#include "testing/exact_values.h"
#include "testing/exercise_test.h"

namespace radix {

namespace {

class MachineCodeTest : public ExerciseTest {
 protected:
  // Chooses the item of the code question, types the number and answers the closing message with key.
  void Convert(int item, const std::string& line, int key = 'x') {
    for (int i = 1; i < item; ++i) console.AddKeys({Key::Extended, Key::Down});
    console.AddKeys({Key::Enter});
    console.TypeLine(line);
    RunItem(1, 7, key);
  }
};

TEST_F(MachineCodeTest, AsksWhichCodeOnItsOwnScreenAndEscLeaves) {
  settings.info_color = 11;
  settings.main_color = 2;
  queue.Replace("9/");
  console.AddKeys({Key::Esc});
  EXPECT_EQ(RunExercise(session, *FindExercise(1, 7), queue), Outcome::kLeft);
  EXPECT_EQ(ScreenRow(1), std::string(29, ' ') + "Какой код нужен?");
  EXPECT_EQ(ColorAt(30, 1), 11);
  EXPECT_EQ(ScreenRow(2), "   Прямой код числа");
  EXPECT_EQ(ScreenRow(3), "   Дополнительный код числа");
  EXPECT_EQ(ScreenRow(4), "   Обратный код числа");
  EXPECT_EQ(ColorAt(4, 2), 2);
  EXPECT_EQ(queue.Path(), "1/");
  EXPECT_EQ(reports.CurrentName(), "");
  EXPECT_FALSE(files.FileExists("output1.txt"));
}

TEST_F(MachineCodeTest, ReportOfTheChosenCodeOnItsOwnScreen) {
  Convert(2, "-5.25", Key::Enter);
  EXPECT_EQ(outcome, Outcome::kDone);
  EXPECT_EQ(WrittenFiles(), SolverFilesOf([](TextSink& report, TextSink&) {
              SolveMachineCode(BinaryCodeKind::kComplement, Decimal("-5.25"), 3, report);
            }));
  EXPECT_EQ(ScreenRow(1), "введите десятичное число: -5.25");
  EXPECT_EQ(ScreenRow(2), "Ответ: дополнительный код числа -5.25: 1.010.11");
  EXPECT_EQ(ScreenRow(3), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(4), "Нажми Enter, чтобы перевести ещё число, Esc для выхода или другую");
  EXPECT_EQ(queue.Path(), "1/7/");
}

// The menu's items in their order, and the decimal cut to the precision set.
TEST_F(MachineCodeTest, EachItemGivesItsCode) {
  const struct {
    int item;
    int precision;
    const char* typed;
    BinaryCodeKind kind;
    Real value;
    int working_precision;
  } cases[] = {
      {1, 3, "-5.25", BinaryCodeKind::kDirect, Decimal("-5.25"), 3},
      {2, 3, "0.0004", BinaryCodeKind::kComplement, Decimal("0.0004"), 4},
      {3, 0, "-5.25", BinaryCodeKind::kInverse, Decimal("-5.25"), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    settings.precision = static_cast<uint8_t>(c.precision);
    Convert(c.item, c.typed);
    EXPECT_EQ(WrittenFiles(), SolverFilesOf([&](TextSink& report, TextSink&) {
                SolveMachineCode(c.kind, c.value, c.working_precision, report);
              }));
    EXPECT_EQ(queue.Path(), "1/");
  }
}

TEST_F(MachineCodeTest, ParseTakesTheKindAndTheDecimal) {
  const struct {
    const char* kind;
    BinaryCodeKind expected;
  } kinds[] = {{"direct", BinaryCodeKind::kDirect},
               {"inverse", BinaryCodeKind::kInverse},
               {"complement", BinaryCodeKind::kComplement}};
  for (const auto& k : kinds) {
    const MachineCodeRequest request = ParseMachineCode(std::vector<std::string>{k.kind, "-5.257"}, {.precision = 2});
    EXPECT_EQ(request.kind, k.expected) << k.kind;
    EXPECT_EQ(request.value, Decimal("-5.257"));
    EXPECT_EQ(request.precision, 3);
  }
  const struct {
    std::vector<std::string> words;
    const char* refusal;
  } cases[] = {
      {{"Direct", "1"}, "вид кода «Direct»: нужен direct, inverse или complement"},
      {{"direct", "x"}, "число «x»: ОШИБКА, в числе не может быть символа x"},
      {{"inverse", "-1e-25"}, "число «-1e-25»: ОШИБКА, после точки не больше 20 цифр"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf([&] { ParseMachineCode(c.words, {}); }), c.refusal) << c.words[1];
  }
}

// Whole numbers of seven binary digits: the same work in every variant;
// negative for the inverse and complement codes, for the direct one in most draws.
TEST(DrawMachineCodeTest, DrawsNumbersOfSevenBinaryDigitsNegativeForTheCodesThatNeedIt) {
  for (const BinaryCodeKind kind : {BinaryCodeKind::kDirect, BinaryCodeKind::kInverse, BinaryCodeKind::kComplement}) {
    SCOPED_TRACE(static_cast<int>(kind));
    int negative = 0;
    std::set<int> values;
    ForEachDraw(DrawMachineCode, {.code_kind = kind}, [&](const DrawnWords& words) {
      ASSERT_EQ(words.size(), 1u);
      const Real value = ParseMachineCode(DrawnWords{"direct", words[0]}, {}).value;
      ASSERT_EQ(denominator(value), 1) << words[0];
      const int whole = numerator(value).ToInt();
      EXPECT_TRUE(std::abs(whole) >= 64 && std::abs(whole) <= 127) << whole;
      if (kind != BinaryCodeKind::kDirect) {
        EXPECT_LT(whole, 0);
      }
      negative += whole < 0;
      values.insert(whole);
    });
    EXPECT_GE(negative, kDrawsOfATest * 7 / 10);
    EXPECT_EQ(values.size(), kind == BinaryCodeKind::kDirect ? 128u : 64u);  // every one of them comes up
  }
}

}  // namespace

}  // namespace radix
