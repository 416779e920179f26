/*
 * Exercises the conversion to decimal as a menu operation and as a sub-step. An empty Number
 * starts the interactive run, which takes its input from queued lines and writes a new report.
 * With a numeral given, the call may only append steps and return the value. ReportCounter decides
 * which report file a sub-step extends.
 */
#include "convert/convert_to_decimal.h"

#include <cstdio>

#include "common/reports.h"
#include "settings/settings.h"
#include "shell/selection_queue.h"
#include "testing/exact_values.h"
#include "testing/program_test.h"

namespace {

using ConvertToDecimalTest = ProgramTest;

// The lines a conversion writes after what stands before it.
std::vector<std::string> Steps(const std::string& expansion) {
  return {"", "переводим число в десятичную систему счисления", "", expansion};
}

TEST_F(ConvertToDecimalTest, InteractiveRunWritesItsOwnReport) {
  console.TypeLine("2");
  console.TypeLine("101.1");
  console.AddKeys({Key::Enter});
  // Starts at something other than 0, so the check below proves that an interactive run resets it.
  Real value = 7;
  EXPECT_EQ(Run([&] { ConvertToDecimal(0, "", value, true); }), -1);
  // Terms run from the lowest power up and zero digits are left out: 0.5 + 1 + 4 = 5.5. In base 2
  // the factor 1 is not written.
  EXPECT_EQ(ReadFileBytes("output1.txt"),
            WindowsLines({"дано число: 101.1", "", "переводим число в десятичную систему счисления", "",
                          "X = 2 ^ -1 + 2 ^ 0 + 2 ^ 2 = 5.500"}));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(ReportCounter, 1);
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-16): 2");
  EXPECT_EQ(ScreenRow(2), "введите двоичное число: 101.1");
  EXPECT_EQ(ScreenRow(3), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(ReadFileBytes(kScratchFileName), "");
}

TEST_F(ConvertToDecimalTest, KeyAfterTheClosingMessageSetsTheQueue) {
  const struct {
    int key;
    const char* queue;
  } cases[] = {{Key::Enter, "1/2/"}, {Key::Esc, "7/"}, {'x', "1/"}};
  for (const auto& c : cases) {
    console.TypeLine("16");
    console.TypeLine("1");
    console.AddKeys({c.key});
    Real value = 0;
    EXPECT_EQ(Run([&] { ConvertToDecimal(0, "", value, true); }), -1);
    EXPECT_EQ(SelectionQueue, c.queue) << c.key;
  }
  EXPECT_EQ(ReportCounter, 3);
  // Outside base 2 the digit is written even when it is 1.
  EXPECT_EQ(ReadFileBytes("output3.txt"), WindowsLines({"дано число: 1", "", "переводим число в десятичную систему счисления", "",
                                                       "X = 1 * 16 ^ 0 = 1.000"}));
}

TEST_F(ConvertToDecimalTest, NumberIsGivenAsTypedWithoutTheBlanksAroundIt) {
  console.TypeLine("10");
  // The blanks are dropped but the comma stays in the report. It is read as the point: 0.5 + 2 +
  // 10 = 12.5.
  console.TypeLine("  12,5 ");
  console.AddKeys({'x'});
  Real value = 0;
  EXPECT_EQ(Run([&] { ConvertToDecimal(0, "", value, true); }), -1);
  EXPECT_EQ(ReadFileBytes("output1.txt"),
            WindowsLines({"дано число: 12,5", "", "переводим число в десятичную систему счисления", "",
                          "X = 5 * 10 ^ -1 + 2 * 10 ^ 0 + 1 * 10 ^ 1 = 12.500"}));
}

TEST_F(ConvertToDecimalTest, SubStepAppendsWithoutTouchingScreenKeysOrQueue) {
  // Makes output4.txt the current report, which the first call extends.
  ReportCounter = 4;
  WriteRawFile("output4.txt", WindowsLines({"даны числа: 1 и 2"}));
  SelectionQueue = "2/3/";
  console.AddKeys({'z'});
  Real value = 0;

  EXPECT_EQ(Run([&] { ConvertToDecimal(2, "1010", value, true); }), -1);
  std::vector<std::string> report = {"даны числа: 1 и 2"};
  for (const std::string& line : Steps("X = 2 ^ 1 + 2 ^ 3 = 10.000")) report.push_back(line);
  EXPECT_EQ(ReadFileBytes("output4.txt"), WindowsLines(report));
  EXPECT_EQ(ReadFileBytes(kScratchFileName), "");
  EXPECT_EQ(value, 10);

  // Small letters are accepted as digits: 15 + 240 = 255. The minus stands before a bracket round
  // the whole sum, and the value comes back negative.
  EXPECT_EQ(Run([&] { ConvertToDecimal(16, "-ff", value, false); }), -1);
  EXPECT_EQ(ReadFileBytes("output4.txt"), WindowsLines(report));
  EXPECT_EQ(ReadFileBytes(kScratchFileName), WindowsLines(Steps("X = - (15 * 16 ^ 0 + 15 * 16 ^ 1) = -255.000")));
  EXPECT_EQ(value, -255);

  EXPECT_EQ(ReportCounter, 4);
  EXPECT_EQ(SelectionQueue, "2/3/");
  EXPECT_EQ(console.KeysLeft(), 1u);
  // Nothing may appear on the screen during a sub-step.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(ScreenRow(row), "") << row;
}

}  // namespace
