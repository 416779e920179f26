/*
 * Drives EncodeText and DecodeCodes with scripted keys and checks the report's bytes, the queue
 * for the next step, and the screen with its colours. The keys follow the dialogue's order: the
 * base and Enter, the text or codes with what ends them, then one key for the closing message. A
 * result of -1 means that the operation returned by itself; with a key too few, TestConsole would
 * end the program instead. Where no keys may be left, the operation must have read all that was
 * typed.
 */
#include "textcode/text_coding.h"

#include <ostream>
#include <string>
#include <vector>

#include "core/code_pages.h"
#include "shell/selection_queue.h"
#include "testing/program_test.h"

namespace {

using namespace std::string_literals;

// One run of EncodeText and the report it must leave. what also names the test, so it has to be
// unique in its suite and made of letters, digits or underscores.
struct EncodeCase {
  const char* what;
  CodeTable table;
  const char* base;
  std::string keys;    // CP866 codes as ReadKey gives them, Enter not included
  std::string report;  // the bytes of output1.txt
};

// GoogleTest finds this function by the type of its argument and shows the case's name instead of
// its raw bytes.
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.what; }

class EncodeTextTest : public ProgramTest, public ::testing::WithParamInterface<EncodeCase> {};

TEST_P(EncodeTextTest, WritesOneLinePerCharacter) {
  const EncodeCase& c = GetParam();
  console.TypeLine(c.base);
  console.Type(c.keys);
  // The first 13 ends the text, the second answers the closing message.
  console.AddKeys({13, 13});
  EXPECT_EQ(Run([&] { EncodeText(c.table); }), -1);
  EXPECT_EQ(ReadFileBytes("output1.txt"), c.report);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// Я is 9F in CP866, and 9 * 16 + 15 = 159; shorter decimal codes are padded to three places. The s
// after "\0H" keeps the leading zero code, at which a plain C string would end.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeTextTest,
    ::testing::Values(
        EncodeCase{"DosLetterAndDigit", DosTable, "16", ScreenText("Я1"),
                   WindowsLines({"Я = 159 = 9F", "1 =  49 = 31"})},
        // An arrow arrives as the code 0 and its scan code (72 for the up arrow, "H").
        EncodeCase{"ExtendedKeyIsTwoCharacters", WindowsTable, "16", "\0H"s,
                   WindowsLines({"NUL =   0 = 0", "H =  72 = 48"})},
        EncodeCase{"EnterFirst", DosTable, "16", "", ""}),
    [](const auto& info) { return std::string(info.param.what); });

// One run of DecodeCodes. Each code is a line with its own Enter, so a code that rounds to zero
// ends the loop, not a bare Enter.
struct DecodeCase {
  const char* what;
  CodeTable table;
  const char* base;
  std::vector<std::string> codes;  // the lines typed, the last one ending the loop
  std::string report;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.what; }

class DecodeCodesTest : public ProgramTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(DecodeCodesTest, WritesOneLinePerCode) {
  const DecodeCase& c = GetParam();
  console.TypeLine(c.base);
  for (const std::string& code : c.codes) console.TypeLine(code);
  // The last code has already ended the loop, so one key is enough here, where EncodeText needs
  // two.
  console.AddKeys({13});
  EXPECT_EQ(Run([&] { DecodeCodes(c.table); }), -1);
  EXPECT_EQ(ReadFileBytes("output1.txt"), c.report);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// 65.5 rounds up to 66, which is B; 0,5 rounds to 1, which is SOH, and its comma is written as a
// point; 0.4 rounds to 0 and ends the loop. An empty line leaves no trace in the report.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeCodesTest,
    ::testing::Values(
        DecodeCase{"DosLetter", DosTable, "16", {"8F", "0"}, WindowsLines({"8F = П"})},
        DecodeCase{"RoundedCodesAndZeroByRounding", DosTable, "10", {"65.5", "0,5", "0.4"},
                   WindowsLines({"65.5 = B", "0.5 = SOH"})},
        DecodeCase{"EmptyLineIsAskedAgain", DosTable, "2", {"", "1000001", "", "0"}, WindowsLines({"1000001 = A"})},
        DecodeCase{"ZeroFirst", WindowsTable, "8", {"0"}, ""}),
    [](const auto& info) { return std::string(info.param.what); });

// An operation, the key pressed after its closing message, and the queue which that key must
// leave.
struct NextStepCase {
  const char* what;
  void (*operation)(CodeTable);
  CodeTable table;
  std::string finish;  // what ends the input: Enter for the text, "0" and Enter for codes
  int key;
  const char* queue;
};

void PrintTo(const NextStepCase& c, std::ostream* os) { *os << c.what; }

class TextCodingNextStepTest : public ProgramTest, public ::testing::WithParamInterface<NextStepCase> {};

TEST_P(TextCodingNextStepTest, KeyAfterTheClosingMessageSetsTheQueue) {
  const NextStepCase& c = GetParam();
  // No case expects this value, so an operation that left the queue alone would fail.
  SelectionQueue = "9/";
  console.TypeLine("16");
  // Type passes "\r" on as code 13, so finish brings its own Enter.
  console.Type(c.finish);
  console.AddKeys({c.key});
  EXPECT_EQ(Run([&] { c.operation(c.table); }), -1);
  EXPECT_EQ(SelectionQueue, c.queue);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// Enter queues the same operation with the same table, Esc queues 7/ and another key 3/.
INSTANTIATE_TEST_SUITE_P(Cases, TextCodingNextStepTest,
                         ::testing::Values(NextStepCase{"EncodeDosEnter", EncodeText, DosTable, "\r", 13, "3/1/"},
                                           NextStepCase{"EncodeWindowsEnter", EncodeText, WindowsTable, "\r", 13,
                                                        "3/2/"},
                                           NextStepCase{"DecodeDosEnter", DecodeCodes, DosTable, "0\r", 13, "3/3/"},
                                           NextStepCase{"DecodeWindowsEnter", DecodeCodes, WindowsTable, "0\r", 13,
                                                        "3/4/"},
                                           NextStepCase{"EncodeEsc", EncodeText, DosTable, "\r", 27, "7/"},
                                           NextStepCase{"DecodeOtherKey", DecodeCodes, WindowsTable, "0\r", 'x',
                                                        "3/"}),
                         [](const auto& info) { return std::string(info.param.what); });

using TextCodingScreenTest = ProgramTest;

TEST_F(TextCodingScreenTest, EncodeShowsWarningPromptAndTypedTextInTheirColours) {
  console.TypeLine("3");
  // 9F is Я in CP866. The string ends after \x03, so that no further character is taken into the
  // hexadecimal escape.
  console.Type("\x9F\x03"s);
  console.AddKeys({13, 'x'});
  EXPECT_EQ(Run([] { EncodeText(DosTable); }), -1);
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-16): 3");
  EXPECT_EQ(ScreenRow(2), "Внимание, обычно при кодировании эта система счисления не");
  EXPECT_EQ(ScreenRow(3), "применяется, возможно, основание введено ошибочно");
  EXPECT_EQ(ColorAt(1, 2), 13);
  EXPECT_EQ(ColorAt(1, 3), 13);
  // Ctrl+C goes into the screen as code 3, which the consoles draw as a picture.
  EXPECT_EQ(ScreenRow(4), "Вводите символы (Enter для конца): Я\x03");
  EXPECT_EQ(ColorAt(1, 4), 10);
  // The prompt fills 35 columns with its closing blank, so the two typed characters stand in
  // columns 36 and 37.
  EXPECT_EQ(ColorAt(36, 4), 13);
  EXPECT_EQ(ColorAt(37, 4), 13);
  // Enter took the cursor only to the start of row 4, so the single WriteLine after it brings the
  // message to row 5.
  EXPECT_EQ(ScreenRow(5), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(6), "Нажми Enter, чтобы закодировать ещё текст, Esc для выхода или другую");
  EXPECT_EQ(ColorAt(1, 5), 10);
}

TEST_F(TextCodingScreenTest, UsualBasesGiveNoWarning) {
  for (const char* base : {"2", "8", "16"}) {
    console.TypeLine(base);
    console.AddKeys({13, 'x'});
    EXPECT_EQ(Run([] { EncodeText(WindowsTable); }), -1);
    // A warning would begin on row 2, so finding the prompt there shows that none was written.
    // ScreenRow drops the prompt's closing blank.
    EXPECT_EQ(ScreenRow(2), "Вводите символы (Enter для конца):") << base;
  }
}

TEST_F(TextCodingScreenTest, DecodeShowsItsPromptInTwoColours) {
  console.TypeLine("16");
  console.TypeLine("41");
  console.TypeLine("0");
  console.AddKeys({'x'});
  EXPECT_EQ(Run([] { DecodeCodes(DosTable); }), -1);
  EXPECT_EQ(ScreenRow(2), "Вводите коды символов по одному (0 для конца):");
  EXPECT_EQ(ColorAt(1, 2), 10);
  // The opening bracket is in column 33; the hint of 11 characters fills 34 to 44, and the closing
  // bracket in 45 has the main colour again.
  EXPECT_EQ(ColorAt(34, 2), 13);
  EXPECT_EQ(ColorAt(45, 2), 10);
  EXPECT_EQ(ScreenRow(3), "введите шестнадцатеричное число: 41");
  EXPECT_EQ(ScreenRow(4), "введите шестнадцатеричное число: 0");
  // The Enter after 0 has already moved on to row 5, so the WriteLine after the loop leaves that
  // row blank.
  EXPECT_EQ(ScreenRow(6), "Операция выполнена успешно, результат - файл output1.txt");
}

using EncodeZeroKeyTest = ProgramTest;

TEST_F(EncodeZeroKeyTest, IsWrittenWithoutConversionSteps) {
  console.TypeLine("16");
  // The 13 after the code 0 counts as Enter and not as a scan code, so the report gets one line.
  console.AddKeys({0, 13, 13});
  EXPECT_EQ(Run([] { EncodeText(DosTable); }), -1);
  EXPECT_EQ(ReadFileBytes("output1.txt"), "NUL =   0 = 0\r\n");
  EXPECT_EQ(ReadFileBytes("tempfile.tmp"), "");
}

}  // namespace
