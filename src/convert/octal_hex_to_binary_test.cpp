#include "convert/octal_hex_to_binary.h"

#include "common/reports.h"
#include "platform/text_file.h"
#include "shell/selection_queue.h"
#include "testing/program_test.h"

namespace {

class OctalHexToBinaryTest : public ProgramTest {
 protected:
  // The report of one conversion of the typed line; key answers the closing message.
  std::string Convert(uint8_t base, const std::string& line, int key = 'x') {
    console.TypeLine(line);
    console.AddKeys({key});
    EXPECT_EQ(Run([base] { ConvertOctalHexToBinary(base); }), -1);
    return ReadFileBytes("output" + std::to_string(ReportCounter) + ".txt");
  }
};

std::string ExpectedReport(const std::string& number, const std::string& answer) {
  return WindowsLines({"дано число: " + number, "", "переводим число в двоичную систему счисления", "",
                       "X = " + answer});
}

TEST_F(OctalHexToBinaryTest, WorkedExamplesAndEnterRepeats) {
  EXPECT_EQ(Convert(16, "-A.8", Key::Enter),
            WindowsLines({"дано число: -A.8", "", "переводим число в двоичную систему счисления", "",
                          "X = -1010.1"}));
  EXPECT_EQ(SelectionQueue, "1/5/");
  EXPECT_EQ(ScreenRow(1), "введите шестнадцатеричное число: -A.8");
  EXPECT_EQ(ScreenRow(2), "Операция выполнена успешно, результат - файл output1.txt");

  EXPECT_EQ(Convert(8, "17.4", Key::Enter), ExpectedReport("17.4", "1111.1"));
  EXPECT_EQ(SelectionQueue, "1/6/");
  EXPECT_EQ(ScreenRow(1), "введите восьмеричное число: 17.4");
}

TEST_F(OctalHexToBinaryTest, TrimsTheZerosTheGroupsBring) {
  struct Case {
    uint8_t base;
    std::string number;
    std::string answer;
  } cases[] = {
      {16, "f", "1111"},   {16, "F", "1111"},  {16, "c", "1100"},     {8, "0.4", ".1"},
      {16, "0.8", ".1"},   {8, "0", "0"},      {16, "00", "0"},       {8, "0.0", "0"},
      {16, "0.", "0"},     {8, ".0", "0"},     {16, "-0.0", "-0"},
      {16, "10", "10000"}, {8, "20", "10000"}, {16, "3.0", "11"},
      {8, "7.01", "111.000001"},               {16, "00aB.C0", "10101011.11"},
      // a "," is given as typed and read as the point
      {8, "1,1", "1.001"}, {16, "-,8", "-.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(Convert(c.base, c.number), ExpectedReport(c.number, c.answer));
  }
}

TEST_F(OctalHexToBinaryTest, LongNumberKeepsAllItsBits) {
  std::string digits(64, 'F');
  EXPECT_EQ(Convert(16, digits), ExpectedReport(digits, std::string(256, '1')));
}

TEST_F(OctalHexToBinaryTest, EscEndsTheProgramAnyOtherKeyReturnsToTheMenu) {
  Convert(8, "1", Key::Esc);
  EXPECT_EQ(SelectionQueue, "7/");
  Convert(16, "1", 'q');
  EXPECT_EQ(SelectionQueue, "1/");
}

TEST_F(OctalHexToBinaryTest, NothingIsReportedBeforeTheNumberIsAccepted) {
  console.TypeLine("18");
  EXPECT_EQ(Run([] { ConvertOctalHexToBinary(8); }), 1);  // the keys ran out at the repeated prompt
  EXPECT_TRUE(FileExists("output1.txt"));  // the report's name is taken at once
  EXPECT_EQ(ReadFileBytes("output1.txt"), "");
}

}  // namespace
