#include "exercises/addition.h"

#include <string>
#include <vector>

#include "testing/exercise_test.h"

namespace {

using AdditionTest = ExerciseTest;

TEST_F(AdditionTest, DirectSumFromItsMenuItem) {
  console.TypeLine("2");
  console.TypeLine("1011");
  console.TypeLine("110");
  console.AddKeys({Key::Enter});
  EXPECT_EQ(RunTyped(2, 2), Outcome::kDone);
  EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines({
                                              "даны числа: 1011 и 110",
                                              "",
                                              "сложим числа:",
                                              "",
                                              "  1011",
                                              "   110",
                                              "------",
                                              " 10001",
                                          }));
  EXPECT_EQ(ScreenRow(2), "введите первое двоичное число: 1011");
  EXPECT_EQ(ScreenRow(3), "введите второе двоичное число: 110");
  EXPECT_EQ(ScreenRow(4), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(5), "Нажми Enter, чтобы сложить ещё два числа, Esc для выхода или другую");
  EXPECT_EQ(queue.Path(), "2/2/");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// The column itself is laid out by the core; here the numbers come as typed.
TEST_F(AdditionTest, DirectColumnOfTypedNumbers) {
  struct Case {
    std::string base;
    std::string a;
    std::string b;
    std::vector<std::string> column;
  };
  const Case cases[] = {
      {"16", "-1a.8", "f.c", {"  -1a.8", "    f.c", "-------", "   -A.C"}},
      // A "," typed as the point is given as typed and added as ".".
      {"10", "1,5", "-7", {"  1.5", "   -7", "-----", " -5.5"}},
  };
  int report = 0;
  for (const Case& c : cases) {
    console.TypeLine(c.base);
    console.TypeLine(c.a);
    console.TypeLine(c.b);
    console.AddKeys({'x'});
    EXPECT_EQ(RunTyped(2, 2), Outcome::kDone);
    std::vector<std::string> lines = {"даны числа: " + c.a + " и " + c.b, "", "сложим числа:", ""};
    lines.insert(lines.end(), c.column.begin(), c.column.end());
    std::string name = "output" + std::to_string(++report) + ".txt";
    EXPECT_EQ(ReadFileBytes(name), WindowsLines(lines)) << c.a << " + " << c.b;
    EXPECT_EQ(queue.Path(), "2/");
  }
}

TEST_F(AdditionTest, EscAfterTheSumEndsTheProgram) {
  console.TypeLine("8");
  console.TypeLine("777");
  console.TypeLine("1");
  console.AddKeys({Key::Esc});
  EXPECT_EQ(RunTyped(2, 2), Outcome::kDone);
  EXPECT_EQ(queue.Path(), "7/");
}

TEST_F(AdditionTest, ByWayOfDecimalConvertsBothWaysAndChecks) {
  console.TypeLine("2");
  console.TypeLine("3");
  console.TypeLine("2");
  console.AddKeys({Key::Enter});
  EXPECT_EQ(RunTyped(2, 1), Outcome::kDone);
  EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines({
                                              "даны числа: 3.000 и 2.000",
                                              "",
                                              "переводим число 3.000 в двоичную систему счисления",
                                              "",
                                              "1) перевод целой части",
                                              "",
                                              "3|2",
                                              " ---",
                                              "1|1",
                                              "",
                                              "целая часть двоичного числа равна: 11",
                                              "",
                                              "2) перевод дробной части",
                                              "",
                                              " 0.000",
                                              "-------",
                                              "",
                                              "двоичное число равно: 11",
                                              "",
                                              "переводим число 2.000 в двоичную систему счисления",
                                              "",
                                              "1) перевод целой части",
                                              "",
                                              "2|2",
                                              " ---",
                                              "0|1",
                                              "",
                                              "целая часть двоичного числа равна: 10",
                                              "",
                                              "2) перевод дробной части",
                                              "",
                                              " 0.000",
                                              "-------",
                                              "",
                                              "двоичное число равно: 10",
                                              "",
                                              "сложим числа:",
                                              "",
                                              "  11",
                                              "  10",
                                              "----",
                                              " 101",
                                              "",
                                              "",
                                              "переводим число в десятичную систему счисления",
                                              "",
                                              "X = 2 ^ 0 + 2 ^ 2 = 5.000",
                                              "",
                                              "сравним полученный результат с ожидаемым:",
                                              "",
                                              "3.000 + 2.000 = 5.000",
                                              "5.000 = 5.000",
                                          }));
  EXPECT_EQ(ScreenRow(2), "введите первое десятичное число: 3");
  EXPECT_EQ(ScreenRow(4), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(queue.Path(), "2/1/");
}

// A zero operand is the numeral 0 without conversion steps.
TEST_F(AdditionTest, ByWayOfDecimalZeroOperandsAreNotConverted) {
  console.TypeLine("8");
  console.TypeLine("0");
  console.TypeLine("-0.0001");
  console.AddKeys({'x'});
  EXPECT_EQ(RunTyped(2, 1), Outcome::kDone);
  EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines({
                                              "даны числа: 0.000 и 0.000",
                                              "",
                                              "сложим числа:",
                                              "",
                                              "  0",
                                              "  0",
                                              "---",
                                              "  0",
                                              "",
                                              "",
                                              "переводим число в десятичную систему счисления",
                                              "",
                                              "X =  = 0.000",
                                              "",
                                              "сравним полученный результат с ожидаемым:",
                                              "",
                                              "0.000 + 0.000 = 0.000",
                                              "0.000 = 0.000",
                                          }));
  EXPECT_EQ(ScreenRow(4), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(queue.Path(), "2/");
}

TEST_F(AdditionTest, ByWayOfDecimalRefusesANumberTooLargeToConvert) {
  console.TypeLine("16");
  console.TypeLine("1e19");
  console.TypeLine("1");
  console.TypeLine("1");
  console.AddKeys({'x'});
  EXPECT_EQ(RunTyped(2, 1), Outcome::kDone);
  EXPECT_EQ(ScreenRow(3), "ОШИБКА, число слишком велико, по модулю оно должно быть меньше 2^63");
  EXPECT_EQ(ScreenRow(4), "введите первое десятичное число: 1");
  std::string report = ReadFileBytes("output1.txt");
  EXPECT_EQ(report.rfind(WindowsLines({"даны числа: 1.000 и 1.000"}), 0), 0u);
  EXPECT_NE(report.find(WindowsLines({"сложим числа:", "", "  1", "  1", "---", "  2"})), std::string::npos);
}

}  // namespace
