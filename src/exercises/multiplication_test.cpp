#include "exercises/multiplication.h"

#include <string>
#include <vector>

#include "testing/exercise_test.h"

namespace {

using MultiplicationTest = ExerciseTest;

std::vector<std::string> operator+(std::vector<std::string> lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

TEST_F(MultiplicationTest, DirectProductInBaseTwoFromItsMenuItem) {
  console.TypeLine("2");
  console.TypeLine("-10.1");
  console.TypeLine("11");
  console.AddKeys({Key::Enter});
  EXPECT_EQ(RunTyped(2, 4), Outcome::kDone);
  EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines({
                                              "даны числа: -10.1 и 11",
                                              "",
                                              "получим прямые коды чисел:",
                                              "",
                                              "[A] = 1.10.1",
                                              "[B] = 0.11",
                                              "",
                                              "получим знак результата:",
                                              "",
                                              "1 xor 0 = 1",
                                              "",
                                              "подсчитаем количество знаков дробной части результата:",
                                              "",
                                              "1 + 0 = 1",
                                              "",
                                              "перемножим модули чисел:",
                                              "",
                                              "  101",
                                              "   11",
                                              "-----",
                                              "  101",
                                              " 101",
                                              "-----",
                                              " 1111",
                                              "",
                                              "окончательный результат равен: -111.1",
                                          }));
  EXPECT_EQ(ScreenRow(4), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(5), "Нажми Enter, чтобы перемножить ещё два числа, Esc для выхода или другую");
  EXPECT_EQ(queue.Path(), "2/4/");
}

// The rows are laid out by the core; here the numbers come as typed, and in
// base 2 their direct codes come first.
TEST_F(MultiplicationTest, DirectLongMultiplications) {
  struct Case {
    std::string base;
    std::string a;
    std::string b;
    std::vector<std::string> codes;  // base 2 only
    std::string sign;
    std::string count;
    std::vector<std::string> column;
    std::string result;
  };
  const Case cases[] = {
      {"16", "-1a.8", "C", {}, "1 xor 0 = 1", "1 + 0 = 1", {" 1a8", "   C", "----", "13E0"}, "-13E.0"},
      {"2", "-11", "10", {"[A] = 1.11", "[B] = 0.10", ""}, "1 xor 0 = 1", "0 + 0 = 0",
       {"  11", "  10", "----", "   0", " 11", "----", " 110"}, "-110"},
  };
  int report = 0;
  for (const Case& c : cases) {
    console.TypeLine(c.base);
    console.TypeLine(c.a);
    console.TypeLine(c.b);
    console.AddKeys({'x'});
    EXPECT_EQ(RunTyped(2, 4), Outcome::kDone);
    std::vector<std::string> lines = {"даны числа: " + c.a + " и " + c.b, ""};
    if (!c.codes.empty()) lines = lines + std::vector<std::string>{"получим прямые коды чисел:", ""} + c.codes;
    lines = lines + std::vector<std::string>{"получим знак результата:", "", c.sign, "",
                                             "подсчитаем количество знаков дробной части результата:",
                                             "", c.count, "", "перемножим модули чисел:", ""};
    lines = lines + c.column + std::vector<std::string>{"", "окончательный результат равен: " + c.result};
    std::string name = "output" + std::to_string(++report) + ".txt";
    EXPECT_EQ(ReadFileBytes(name), WindowsLines(lines)) << c.a << " * " << c.b;
    EXPECT_EQ(queue.Path(), "2/");
  }
}

TEST_F(MultiplicationTest, ByWayOfDecimalZeroFactorIsNotConverted) {
  console.TypeLine("10");
  console.TypeLine("2.5");
  console.TypeLine("0");
  console.AddKeys({Key::Enter});
  EXPECT_EQ(RunTyped(2, 3), Outcome::kDone);
  EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines({
                                              "даны числа: 2.500 и 0.000",
                                              "",
                                              "переводим число 2.500 в десятичную систему счисления",
                                              "",
                                              "1) перевод целой части",
                                              "",
                                              "2",
                                              "",
                                              "целая часть десятичного числа равна: 2",
                                              "",
                                              "2) перевод дробной части",
                                              "",
                                              " 0.500",
                                              "-------",
                                              "0.000|5",
                                              "",
                                              "десятичное число равно: 2.5",
                                              "",
                                              "получим знак результата:",
                                              "",
                                              "0 xor 0 = 0",
                                              "",
                                              "подсчитаем количество знаков дробной части результата:",
                                              "",
                                              "1 + 0 = 1",
                                              "",
                                              "перемножим модули чисел:",
                                              "",
                                              " 25",
                                              "  0",
                                              "---",
                                              "  0",
                                              "",
                                              "окончательный результат равен: .0",
                                              "",
                                              "переводим число в десятичную систему счисления",
                                              "",
                                              "X =  = 0.000",
                                              "",
                                              "сравним полученный результат с ожидаемым:",
                                              "",
                                              "2.500 * 0.000 = 0.000",
                                              "0.000 = 0.000",
                                          }));
  EXPECT_EQ(ScreenRow(6), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(queue.Path(), "2/3/");
}

// 0.1 comes out of its conversion to base 2 cut short, so the product read
// back misses x * y at Precision digits. The one key that dismisses the
// message also chooses what comes next.
// 0.1 cut short in base 2 makes the product 0.9375, not 1: the comparison
// lines show it, but the multiplication in the base is right, and no fault is
// reported.
TEST_F(MultiplicationTest, ByWayOfDecimalFactorCutShortIsNoFaultAndItsKeyChoosesTheNextStep) {
  const std::vector<std::string> report = std::vector<std::string>{
      "даны числа: 0.1 и 10.0",
      "",
      "переводим число 0.1 в двоичную систему счисления",
      "",
      "1) перевод целой части",
      "",
      "0",
      "",
      "целая часть двоичного числа равна: 0",
      "",
      "2) перевод дробной части",
      "",
      " 0.1",
      "-----",
      "0.2|0",
      "0.4|0",
      "0.8|0",
      "0.6|1",
      "0.2|1",
      "0.4|0",
      "",
      "двоичное число равно: 0.000110",
      "",
      "переводим число 10.0 в двоичную систему счисления",
      "",
      "1) перевод целой части",
      "",
      "10| 2",
      " -----",
      " 0 |5| 2",
      "   -----",
      "   1 | 2| 2",
      "     -----",
      "     0 | 1",
      "",
      "целая часть двоичного числа равна: 1010",
      "",
      "2) перевод дробной части",
      "",
      " 0.0",
      "-----",
      "",
      "двоичное число равно: 1010",
      "",
      "получим прямые коды чисел:",
      "",
      "[A] = 0.0.000110",
      "[B] = 0.1010",
      "",
      "получим знак результата:",
      "",
      "0 xor 0 = 0",
      "",
      "подсчитаем количество знаков дробной части результата:",
      "",
      "6 + 0 = 6",
      "",
      "перемножим модули чисел:",
      "",
      "    0000110",
      "       1010",
      "-----------",
      "          0",
      "   0000110",
      "-----------",
      "       1100",
      " 0000110",
      "-----------",
      "     111100",
      "",
      "окончательный результат равен: .111100",
      "",
      "переводим число в десятичную систему счисления",
      "",
      "X = 2 ^ -4 + 2 ^ -3 + 2 ^ -2 + 2 ^ -1 = 0.9",
      "",
      "сравним полученный результат с ожидаемым:",
      "",
      "0.1 * 10.0 = 0.9",
      "1.0 = 0.9",
  };
  struct Ending {
    int key;
    std::string queue;
  };
  for (const Ending& ending : {Ending{Key::Esc, "7/"}, Ending{Key::Enter, "2/3/"}}) {
    settings.Precision = 1;
    console.TypeLine("2");
    console.TypeLine("0.1");
    console.TypeLine("10");
    console.AddKeys({ending.key});
    EXPECT_EQ(RunTyped(2, 3), Outcome::kDone);
    EXPECT_EQ(ReadFileBytes(reports.CurrentName()), WindowsLines(report));
    EXPECT_EQ(ScreenRow(4), "Операция выполнена успешно, результат - файл " + reports.CurrentName());
    EXPECT_EQ(ScreenRow(5), "Нажми Enter, чтобы перемножить ещё два числа, Esc для выхода или другую");
    EXPECT_EQ(queue.Path(), ending.queue);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

}  // namespace
