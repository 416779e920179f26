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
  Real value = 7;
  EXPECT_EQ(Run([&] { ConvertToDecimal(0, "", value, true); }), -1);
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
  EXPECT_EQ(ReadFileBytes("output3.txt"), WindowsLines({"дано число: 1", "", "переводим число в десятичную систему счисления", "",
                                                       "X = 1 * 16 ^ 0 = 1.000"}));
}

TEST_F(ConvertToDecimalTest, NumberIsGivenAsTypedWithoutTheBlanksAroundIt) {
  console.TypeLine("10");
  console.TypeLine("  12,5 ");
  console.AddKeys({'x'});
  Real value = 0;
  EXPECT_EQ(Run([&] { ConvertToDecimal(0, "", value, true); }), -1);
  EXPECT_EQ(ReadFileBytes("output1.txt"),
            WindowsLines({"дано число: 12,5", "", "переводим число в десятичную систему счисления", "",
                          "X = 5 * 10 ^ -1 + 2 * 10 ^ 0 + 1 * 10 ^ 1 = 12.500"}));
}

TEST_F(ConvertToDecimalTest, ExpansionLinesAndValues) {
  const struct {
    int precision;
    uint8_t base;
    const char* numeral;
    const char* line;
    Real value;
  } cases[] = {
      {3, 16, "-1A.8", "X = - (8 * 16 ^ -1 + 10 * 16 ^ 0 + 1 * 16 ^ 1) = -26.500", Decimal("-26.5")},
      {3, 10, "12,50", "X = 5 * 10 ^ -1 + 2 * 10 ^ 0 + 1 * 10 ^ 1 = 12.500", Decimal("12.5")},
      {3, 2, "1000", "X = 2 ^ 3 = 8.000", Decimal("8")},
      {3, 2, "1010", "X = 2 ^ 1 + 2 ^ 3 = 10.000", Decimal("10")},
      {3, 8, "0", "X =  = 0.000", 0},
      {3, 2, "-", "X = - () = 0.000", 0},
      {3, 2, "-0", "X = - () = 0.000", 0},
      {3, 10, "12.", "X = 2 * 10 ^ 0 + 1 * 10 ^ 1 = 12.000", Decimal("12")},
      {3, 10, "12,", "X = 2 * 10 ^ 0 + 1 * 10 ^ 1 = 12.000", Decimal("12")},
      {3, 2, "1.100", "X = 2 ^ -1 + 2 ^ 0 = 1.500", Decimal("1.5")},
      {3, 16, "ff", "X = 15 * 16 ^ 0 + 15 * 16 ^ 1 = 255.000", Decimal("255")},
      // a character that is no digit writes a term of value 0, a bare power in base 2
      {3, 16, "1G", "X = 0 * 16 ^ 0 + 1 * 16 ^ 1 = 16.000", Decimal("16")},
      {3, 2, "1 1", "X = 2 ^ 0 + 2 ^ 1 + 2 ^ 2 = 5.000", Decimal("5")},
      // the first comma separates the fraction; every separator lowers the powers
      {3, 2, "1.1,1", "X = 2 ^ -1 + 2 ^ 0 + 2 ^ 1 = 3.500", Decimal("3.5")},
      {0, 2, "1.1", "X = 2 ^ -1 + 2 ^ 0 = 2", Decimal("1.5")},
      {8, 3, "0.1", "X = 1 * 3 ^ -1 = 0.33333333", Real(1, 3)},
  };
  for (const auto& c : cases) {
    WriteRawFile(kScratchFileName, "");
    Settings.Precision = c.precision;
    Real value = 0;
    EXPECT_EQ(Run([&] { ConvertToDecimal(c.base, c.numeral, value, false); }), -1);
    EXPECT_EQ(ReadFileBytes(kScratchFileName), WindowsLines(Steps(c.line))) << c.numeral;
    EXPECT_EQ(value, c.value) << c.numeral;
  }
}

TEST_F(ConvertToDecimalTest, SubStepAppendsWithoutTouchingScreenKeysOrQueue) {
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

  EXPECT_EQ(Run([&] { ConvertToDecimal(16, "-ff", value, false); }), -1);
  EXPECT_EQ(ReadFileBytes("output4.txt"), WindowsLines(report));
  EXPECT_EQ(ReadFileBytes(kScratchFileName), WindowsLines(Steps("X = - (15 * 16 ^ 0 + 15 * 16 ^ 1) = -255.000")));
  EXPECT_EQ(value, -255);

  EXPECT_EQ(ReportCounter, 4);
  EXPECT_EQ(SelectionQueue, "2/3/");
  EXPECT_EQ(console.KeysLeft(), 1u);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(ScreenRow(row), "") << row;
}

TEST_F(ConvertToDecimalTest, LongestNumeralWritesEveryTermAndKeepsItsExactValue) {
  const std::string numeral(255, 'F');
  Real value = 0;
  EXPECT_EQ(Run([&] { ConvertToDecimal(16, numeral, value, false); }), -1);
  const std::string steps = ReadFileBytes(kScratchFileName);
  const std::string line = steps.substr(steps.find("X = "));
  size_t terms = 0;
  for (size_t pos = line.find(" * 16 ^ "); pos != std::string::npos; pos = line.find(" * 16 ^ ", pos + 1)) ++terms;
  EXPECT_EQ(terms, 255u);
  EXPECT_EQ(line.rfind("X = 15 * 16 ^ 0 + 15 * 16 ^ 1 + ", 0), 0u);
  EXPECT_NE(line.find(" + 15 * 16 ^ 254 = 1"), std::string::npos);
  EXPECT_EQ(value, Real(IntegerPower(16, 255) - 1));
}

}  // namespace
