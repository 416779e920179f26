#include "textcode/text_coding.h"

#include <ostream>
#include <string>
#include <vector>

#include "core/code_pages.h"
#include "shell/selection_queue.h"
#include "testing/program_test.h"

namespace {

using namespace std::string_literals;

struct EncodeCase {
  const char* what;
  CodeTable table;
  const char* base;
  std::string keys;    // CP866 codes as ReadKey gives them, Enter not included
  std::string report;  // the bytes of output1.txt
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.what; }

class EncodeTextTest : public ProgramTest, public ::testing::WithParamInterface<EncodeCase> {};

TEST_P(EncodeTextTest, WritesOneLinePerCharacter) {
  const EncodeCase& c = GetParam();
  console.TypeLine(c.base);
  console.Type(c.keys);
  console.AddKeys({13, 13});
  EXPECT_EQ(Run([&] { EncodeText(c.table); }), -1);
  EXPECT_EQ(ReadFileBytes("output1.txt"), c.report);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeTextTest,
    ::testing::Values(
        EncodeCase{"DosLetterAndDigit", DosTable, "16", ScreenText("Я1"),
                   WindowsLines({"Я = 159 = 9F", "1 =  49 = 31"})},
        EncodeCase{"WindowsLetterAndDigit", WindowsTable, "16", ScreenText("Я1"),
                   WindowsLines({"Я = 223 = DF", "1 =  49 = 31"})},
        EncodeCase{"DosYo", DosTable, "16", ScreenText("Ёё"), WindowsLines({"Ё = 240 = F0", "ё = 241 = F1"})},
        EncodeCase{"WindowsYo", WindowsTable, "16", ScreenText("Ёё"),
                   WindowsLines({"Ё = 168 = A8", "ё = 184 = B8"})},
        EncodeCase{"PseudographicKeepsItsDosCode", WindowsTable, "16", ScreenText("═"), "\xCD = 205 = CD\r\n"},
        // Control characters by name: only the name's own line is wider.
        EncodeCase{"SpaceAndControlKeys", DosTable, "16", " \x03\x1B\t\x7F"s,
                   WindowsLines({"  =  32 = 20", "ETX =   3 = 3", "ESC =  27 = 1B", "HT =   9 = 9", "DEL = 127 = 7F"})},
        // An arrow arrives as the code 0 and its scan code (72 for the up arrow, "H").
        EncodeCase{"ExtendedKeyIsTwoCharacters", WindowsTable, "16", "\0H"s,
                   WindowsLines({"NUL =   0 = 0", "H =  72 = 48"})},
        EncodeCase{"Binary", WindowsTable, "2", ScreenText("zп"),
                   WindowsLines({"z = 122 = 1111010", "п = 239 = 11101111"})},
        EncodeCase{"EnterFirst", DosTable, "16", "", ""}),
    [](const auto& info) { return std::string(info.param.what); });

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
  console.AddKeys({13});
  EXPECT_EQ(Run([&] { DecodeCodes(c.table); }), -1);
  EXPECT_EQ(ReadFileBytes("output1.txt"), c.report);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeCodesTest,
    ::testing::Values(
        DecodeCase{"DosLetter", DosTable, "16", {"8F", "0"}, WindowsLines({"8F = П"})},
        DecodeCase{"WindowsLetter", WindowsTable, "16", {"CF", "0"}, WindowsLines({"CF = П"})},
        DecodeCase{"DosYo", DosTable, "16", {"F0", "f1", "0"}, WindowsLines({"F0 = Ё", "f1 = ё"})},
        DecodeCase{"WindowsYo", WindowsTable, "16", {"A8", "B8", "0"}, WindowsLines({"A8 = Ё", "B8 = ё"})},
        DecodeCase{"DosPseudographicAndNegative", DosTable, "16", {"CD", "-41", "0"}, "CD = \xCD\r\n-41 = \xBF\r\n"},
        DecodeCase{"WindowsControlsByNameAndTheUnusedCode", WindowsTable, "16", {"0A", "0d", "1B", "7F", "98", "0"},
                   WindowsLines({"0A = LF", "0d = CR", "1B = ESC", "7F = DEL", "98 = (нет символа)"})},
        DecodeCase{"DosControlsByName", DosTable, "16", {"1F", "7F", "98", "0"},
                   WindowsLines({"1F = US", "7F = DEL", "98 = Ш"})},
        DecodeCase{"LowEightBitsOfLargeCodes", WindowsTable, "16", {"141", "100000041", "0"},
                   WindowsLines({"141 = A", "100000041 = A"})},
        DecodeCase{"HugeCodeHasLowByteZero", WindowsTable, "16", {"1000000000000000000000", "0"},
                   WindowsLines({"1000000000000000000000 = NUL"})},
        // Past 2^53 a real no longer holds every whole number: the low bits come from the digits.
        DecodeCase{"LowEightBitsOfCodesPastExactReals", WindowsTable, "10",
                   {"99999999999999999999", "-99999999999999999999", "18446744073709551681.5", "0"},
                   "99999999999999999999 = \xFF\r\n-99999999999999999999 = SOH\r\n"
                   "18446744073709551681.5 = B\r\n"},
        DecodeCase{"HalfOfAnOddBaseRoundsUpOnlyPastIt", WindowsTable, "3",
                   {"100000000000000000000000000000000000000.1112", "100000000000000000000000000000000000000.111",
                    "0"},
                   "100000000000000000000000000000000000000.1112 = Z\r\n"
                   "100000000000000000000000000000000000000.111 = Y\r\n"},
        DecodeCase{"RoundedCodesAndZeroByRounding", DosTable, "10", {"65.5", "0,5", "0.4"},
                   WindowsLines({"65.5 = B", "0.5 = SOH"})},
        DecodeCase{"EmptyLineIsAskedAgain", DosTable, "2", {"", "1000001", "", "0"}, WindowsLines({"1000001 = A"})},
        DecodeCase{"ZeroFirst", WindowsTable, "8", {"0"}, ""}),
    [](const auto& info) { return std::string(info.param.what); });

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
  SelectionQueue = "9/";
  console.TypeLine("16");
  console.Type(c.finish);
  console.AddKeys({c.key});
  EXPECT_EQ(Run([&] { c.operation(c.table); }), -1);
  EXPECT_EQ(SelectionQueue, c.queue);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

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
  EXPECT_EQ(ColorAt(36, 4), 13);
  EXPECT_EQ(ColorAt(37, 4), 13);
  EXPECT_EQ(ScreenRow(5), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(6), "Нажми Enter, чтобы закодировать ещё текст, Esc для выхода или другую");
  EXPECT_EQ(ColorAt(1, 5), 10);
}

TEST_F(TextCodingScreenTest, UsualBasesGiveNoWarning) {
  for (const char* base : {"2", "8", "16"}) {
    console.TypeLine(base);
    console.AddKeys({13, 'x'});
    EXPECT_EQ(Run([] { EncodeText(WindowsTable); }), -1);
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
  EXPECT_EQ(ColorAt(34, 2), 13);
  EXPECT_EQ(ColorAt(45, 2), 10);
  EXPECT_EQ(ScreenRow(3), "введите шестнадцатеричное число: 41");
  EXPECT_EQ(ScreenRow(4), "введите шестнадцатеричное число: 0");
  EXPECT_EQ(ScreenRow(6), "Операция выполнена успешно, результат - файл output1.txt");
}

using EncodeZeroKeyTest = ProgramTest;

TEST_F(EncodeZeroKeyTest, IsWrittenWithoutConversionSteps) {
  console.TypeLine("16");
  console.AddKeys({0, 13, 13});
  EXPECT_EQ(Run([] { EncodeText(DosTable); }), -1);
  EXPECT_EQ(ReadFileBytes("output1.txt"), "NUL =   0 = 0\r\n");
  EXPECT_EQ(ReadFileBytes("tempfile.tmp"), "");
}

}  // namespace
