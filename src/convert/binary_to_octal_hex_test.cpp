/*
 * Runs whole conversions from binary to octal and hexadecimal with typed input and compares the
 * report, the screen and the queued next step. The fixture's Convert queues the number and the
 * closing key before the run starts, then reads the report that ReportCounter points to.
 */
#include "convert/binary_to_octal_hex.h"

#include "common/reports.h"
#include "platform/text_file.h"
#include "shell/selection_queue.h"
#include "testing/program_test.h"

namespace {

class BinaryToOctalHexTest : public ProgramTest {
 protected:
  // The report of one conversion of the typed line; key answers the closing message.
  std::string Convert(uint8_t base, const std::string& line, int key = 'x') {
    console.TypeLine(line);
    console.AddKeys({key});
    EXPECT_EQ(Run([base] { ConvertBinaryToOctalHex(base); }), -1);
    return ReadFileBytes("output" + std::to_string(ReportCounter) + ".txt");
  }
};

std::string ExpectedReport(uint8_t base, const std::string& number, const std::string& answer) {
  // The base changes only the heading; the number is repeated exactly as it was typed.
  return WindowsLines({"дано число: " + number, "",
                       base == 8 ? "переводим число в восьмеричную систему счисления"
                                 : "переводим число в шестнадцатеричную систему счисления",
                       "", "X = " + answer});
}

TEST_F(BinaryToOctalHexTest, WorkedExampleInBothBasesAndEnterRepeats) {
  // Bits are grouped outwards from the point: 1101 is D and 01 is filled to 0100, which is 4. In
  // base 8 the groups 001 101 . 010 give 15.2.
  EXPECT_EQ(Convert(16, "-1101.01", Key::Enter),
            WindowsLines({"дано число: -1101.01", "", "переводим число в шестнадцатеричную систему счисления",
                          "", "X = -D.4"}));
  EXPECT_EQ(SelectionQueue, "1/3/");
  EXPECT_EQ(ScreenRow(1), "введите двоичное число: -1101.01");
  EXPECT_EQ(ScreenRow(2), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(3), "Нажми Enter, чтобы перевести ещё число, Esc для выхода или другую");

  EXPECT_EQ(Convert(8, "-1101.01", Key::Enter), ExpectedReport(8, "-1101.01", "-15.2"));
  EXPECT_EQ(SelectionQueue, "1/4/");
}

TEST_F(BinaryToOctalHexTest, CommaIsGivenAsTypedAndGroupedAsThePoint) {
  // The fraction is filled at its end, so the 1 after the comma becomes 100, or 4. In the next
  // line an empty integer part stays empty and gives "-.8".
  EXPECT_EQ(Convert(8, "1,1"), ExpectedReport(8, "1,1", "1.4"));
  EXPECT_EQ(Convert(16, "-,1"), ExpectedReport(16, "-,1", "-.8"));
}

TEST_F(BinaryToOctalHexTest, LongestNumberKeepsItsLastDigits) {
  std::string ones(255, '1');  // the front filling makes 256 characters in base 16
  // The 255 ones and one leading zero form 64 groups: the first is 0111, or 7, and the other 63
  // are F.
  EXPECT_EQ(Convert(16, ones), ExpectedReport(16, ones, "7" + std::string(63, 'F')));
}

TEST_F(BinaryToOctalHexTest, EscEndsTheProgramAnyOtherKeyReturnsToTheMenu) {
  Convert(8, "1", Key::Esc);
  EXPECT_EQ(SelectionQueue, "7/");
  Convert(16, "1", 'q');
  EXPECT_EQ(SelectionQueue, "1/");
}

TEST_F(BinaryToOctalHexTest, NothingIsReportedBeforeTheNumberIsAccepted) {
  // The digit 2 is not binary, so the line is refused and the prompt returns.
  console.TypeLine("102");
  EXPECT_EQ(Run([] { ConvertBinaryToOctalHex(8); }), 1);  // the keys ran out at the repeated prompt
  EXPECT_TRUE(FileExists("output1.txt"));  // the report's name is taken at once
  EXPECT_EQ(ReadFileBytes("output1.txt"), "");
  EXPECT_EQ(ReportCounter, 1);
}

}  // namespace
