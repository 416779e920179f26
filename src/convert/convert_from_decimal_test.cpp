/*
 * Exercises the conversion from decimal both as a menu operation and as a sub-step of another one.
 * A Value of 0 starts the interactive run, which reads queued lines and creates its own report.
 * Any other Value must leave screen, keys, counter and queue alone and only append steps, either
 * to the current report or to the scratch file. The tests compare whole files, so the exact layout
 * of the worked steps is fixed here too.
 */
#include "convert/convert_from_decimal.h"

#include "common/reports.h"
#include "settings/settings.h"
#include "shell/selection_queue.h"
#include "testing/exact_values.h"
#include "testing/program_test.h"

namespace {

using ConvertFromDecimalTest = ProgramTest;

// The first list is taken by value, so the caller's copy is not changed when the second is
// appended.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Dividing 12 by 2 leaves the remainders 0, 0, 1 and a last quotient of 1, read backwards as 1100.
// Doubling 0.375 gives 0.750, 1.500 and 1.000; the whole parts 0, 1, 1 are the digits, and only
// the fraction is carried on.
const std::vector<std::string> kWorkedExample = {
    "дано число: 12.375",
    "",
    "переводим число 12.375 в двоичную систему счисления",
    "",
    "1) перевод целой части",
    "",
    "12| 2",
    " -----",
    " 0 |6| 2",
    "   -----",
    "   0 | 3| 2",
    "     -----",
    "     1 | 1",
    "",
    "целая часть двоичного числа равна: 1100",
    "",
    "2) перевод дробной части",
    "",
    " 0.375",
    "-------",
    "0.750|0",
    "0.500|1",
    "0.000|1",
    "",
    "двоичное число равно: 1100.011",
};

TEST_F(ConvertFromDecimalTest, InteractiveRunWritesItsOwnReport) {
  console.TypeLine("2");
  console.TypeLine("12.375");
  console.AddKeys({Key::Enter});
  std::string digits;
  // Base 0 makes the run ask for the base first, which is why "2" is typed before the number.
  EXPECT_EQ(Run([&] { ConvertFromDecimal(0, 0, digits, true); }), -1);
  EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines(kWorkedExample));
  EXPECT_EQ(digits, "1100.011");
  EXPECT_EQ(ReportCounter, 1);
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-16): 2");
  EXPECT_EQ(ScreenRow(2), "введите десятичное число: 12.375");
  EXPECT_EQ(ScreenRow(3), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(console.KeysLeft(), 0u);
  // An interactive run puts its steps in its own report, so nothing may reach the scratch file.
  EXPECT_EQ(ReadFileBytes(kScratchFileName), "");
}

TEST_F(ConvertFromDecimalTest, KeyAfterTheClosingMessageSetsTheQueue) {
  const struct {
    int key;
    const char* queue;
  } cases[] = {{Key::Enter, "1/1/"}, {Key::Esc, "7/"}, {'x', "1/"}};
  for (const auto& c : cases) {
    console.TypeLine("2");
    console.TypeLine("12.375");
    console.AddKeys({c.key});
    std::string digits;
    EXPECT_EQ(Run([&] { ConvertFromDecimal(0, 0, digits, true); }), -1);
    EXPECT_EQ(SelectionQueue, c.queue) << c.key;
  }
  // Each of the three runs took a new report name, whichever key closed the one before.
  EXPECT_EQ(ReportCounter, 3);
  EXPECT_EQ(ReadFileBytes("output3.txt"), WindowsLines(kWorkedExample));
}

TEST_F(ConvertFromDecimalTest, InteractiveReports) {
  const struct {
    int precision;
    const char* base;
    const char* typed;
    std::vector<std::string> report;
    const char* digits;
  } cases[] = {
      {3, "5", "0",
       {"дано число: 0.000", "", "переводим число 0.000 в пятеричную систему счисления", "",
        "1) перевод целой части", "", "0", "", "целая часть пятеричного числа равна: 0", "",
        "2) перевод дробной части", "", " 0.000", "-------", "", "пятеричное число равно: 0"},
       "0"},
      {3, "2", "-0.5",
       {"дано число: -0.500", "", "переводим число -0.500 в двоичную систему счисления", "",
        "1) перевод целой части", "", "0", "", "целая часть двоичного числа равна: -0", "",
        "2) перевод дробной части", "", " 0.500", "-------", "0.000|1", "", "двоичное число равно: -0.1"},
       "-0.1"},
      {0, "2", "5.7",
       {"дано число: 5", "", "переводим число 5 в двоичную систему счисления", "", "1) перевод целой части", "",
        "5|2", " ---", "1|2|2", "  ---", " 0|1", "", "целая часть двоичного числа равна: 101", "",
        "2) перевод дробной части", "", " 0", "----", "", "двоичное число равно: 101"},
       "101"},
  };
  for (const auto& c : cases) {
    Settings.Precision = c.precision;
    console.TypeLine(c.base);
    console.TypeLine(c.typed);
    console.AddKeys({'x'});
    std::string digits;
    EXPECT_EQ(Run([&] { ConvertFromDecimal(0, 0, digits, true); }), -1);
    EXPECT_EQ(ReadFileBytes("output" + std::to_string(ReportCounter) + ".txt"), WindowsLines(c.report)) << c.typed;
    EXPECT_EQ(digits, c.digits);
  }
}

TEST_F(ConvertFromDecimalTest, SubStepAppendsWithoutTouchingScreenKeysOrQueue) {
  // A sub-step writes to the report that the counter names, so the test sets the counter and
  // creates that file by hand.
  ReportCounter = 3;
  WriteRawFile("output3.txt", WindowsLines({"даны числа: 255.000 и 1.000"}));
  SelectionQueue = "2/1/";
  console.AddKeys({'z'});
  // 255 divided by 16 is 15 with remainder 15, and both are written as F.
  const std::vector<std::string> steps = {
      "", "переводим число 255.000 в шестнадцатеричную систему счисления", "", "1) перевод целой части", "",
      "255| 16", " -------", " 15 |15", "", "целая часть шестнадцатеричного числа равна: FF", "",
      "2) перевод дробной части", "", " 0.000", "-------", "", "шестнадцатеричное число равно: FF"};
  std::string digits;

  EXPECT_EQ(Run([&] { ConvertFromDecimal(16, 255, digits, true); }), -1);
  const std::string report = WindowsLines(Joined({"даны числа: 255.000 и 1.000"}, steps));
  EXPECT_EQ(ReadFileBytes("output3.txt"), report);
  EXPECT_EQ(ReadFileBytes(kScratchFileName), "");
  EXPECT_EQ(digits, "FF");

  // The same conversion again, now to the scratch file; the report must stay byte for byte as the
  // first call left it.
  EXPECT_EQ(Run([&] { ConvertFromDecimal(16, 255, digits, false); }), -1);
  EXPECT_EQ(ReadFileBytes("output3.txt"), report);
  EXPECT_EQ(ReadFileBytes(kScratchFileName), WindowsLines(steps));

  EXPECT_EQ(ReportCounter, 3);
  EXPECT_EQ(SelectionQueue, "2/1/");
  // The 'z' queued at the start is still there, so neither call read a key.
  EXPECT_EQ(console.KeysLeft(), 1u);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(ScreenRow(row), "") << row;
}

TEST_F(ConvertFromDecimalTest, TypedValueBeyondTheLadderIsRefused) {
  console.TypeLine("2");
  // The limit is 2^63, about 9.22e18, so 1e19 is over it. The next line is exactly -2^63, refused
  // as well because the absolute value must be strictly smaller.
  console.TypeLine("1e19");
  console.TypeLine("-9223372036854775808");
  console.TypeLine("12.375");
  console.AddKeys({'x'});
  std::string digits;
  EXPECT_EQ(Run([&] { ConvertFromDecimal(0, 0, digits, true); }), -1);
  const char* refusal = "ОШИБКА, число слишком велико, по модулю оно должно быть меньше 2^63";
  EXPECT_EQ(ScreenRow(2), "введите десятичное число: 1e19");
  EXPECT_EQ(ScreenRow(3), refusal);
  EXPECT_EQ(ColorAt(1, 3), Settings.ErrorColor);
  EXPECT_EQ(ScreenRow(4), "введите десятичное число: -9223372036854775808");
  EXPECT_EQ(ScreenRow(5), refusal);
  EXPECT_EQ(ScreenRow(6), "введите десятичное число: 12.375");
  // The main colour has to be back for the repeated prompt after an error line.
  EXPECT_EQ(ColorAt(1, 6), Settings.MainColor);
  // Refused numbers leave no trace: the report is the same as if 12.375 had been typed at once.
  EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines(kWorkedExample));
}

TEST_F(ConvertFromDecimalTest, SubStepBeyondTheLadderEndsInsteadOfWritingAWrongOne) {
  std::string digits;
  // The exit code 3 shows that the program ended. The range is checked before the steps file is
  // opened, so the scratch file gets no half-written steps.
  EXPECT_EQ(Run([&] { ConvertFromDecimal(2, Decimal("1e19"), digits, false); }), 3);
  EXPECT_EQ(ReadFileBytes(kScratchFileName), "");
}

}  // namespace
