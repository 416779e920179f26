/*
 * Runs whole conversions from octal and hexadecimal to binary with typed input and compares the
 * report, the screen and the queued next step. Convert queues the number and the closing key
 * before the run, then reads the report named by ReportCounter.
 */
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
  // A is 1010 and 8 is 1000, whose closing zeros are dropped after the point.
  EXPECT_EQ(Convert(16, "-A.8", Key::Enter),
            WindowsLines({"дано число: -A.8", "", "переводим число в двоичную систему счисления", "",
                          "X = -1010.1"}));
  EXPECT_EQ(SelectionQueue, "1/5/");
  EXPECT_EQ(ScreenRow(1), "введите шестнадцатеричное число: -A.8");
  EXPECT_EQ(ScreenRow(2), "Операция выполнена успешно, результат - файл output1.txt");

  // The digits give 001 111 . 100; zeros at both outer ends are dropped, leaving 1111.1.
  EXPECT_EQ(Convert(8, "17.4", Key::Enter), ExpectedReport("17.4", "1111.1"));
  EXPECT_EQ(SelectionQueue, "1/6/");
  EXPECT_EQ(ScreenRow(1), "введите восьмеричное число: 17.4");
}

TEST_F(OctalHexToBinaryTest, CommaIsGivenAsTypedAndReadAsThePoint) {
  // Zeros right after the point must stay: the fraction digit 1 is 001.
  EXPECT_EQ(Convert(8, "1,1"), ExpectedReport("1,1", "1.001"));
  EXPECT_EQ(Convert(16, "-,8"), ExpectedReport("-,8", "-.1"));
}

TEST_F(OctalHexToBinaryTest, LongNumberKeepsAllItsBits) {
  // Each F gives four ones, so 64 digits make 256 bits, one more than a length held in a single
  // byte could count.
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
  // The digit 8 does not exist in octal, so the line is refused and the prompt returns.
  console.TypeLine("18");
  EXPECT_EQ(Run([] { ConvertOctalHexToBinary(8); }), 1);  // the keys ran out at the repeated prompt
  EXPECT_TRUE(FileExists("output1.txt"));  // the report's name is taken at once
  EXPECT_EQ(ReadFileBytes("output1.txt"), "");
}

}  // namespace
