#include "ui/prompts.h"

#include <string>

#include "core/code_pages.h"
#include "testing/exact_values.h"
#include "testing/session_test.h"

namespace radix {

namespace {

class PromptsTest : public SessionTest {
 protected:
  // The prompts write their first words in the colour that is already set, so main_color has to be
  // on before they start. The base class prepares the settings and must run first.
  void SetUp() override {
    SessionTest::SetUp();
    console.SetColor(settings.main_color);
  }
};

// The colours expected on the screen, written as plain numbers and compared with the cells.
constexpr int kMain = 10, kError = 4, kInfo = 13;

TEST_F(PromptsTest, AskBaseAcceptsTwoToThirtySixAndDropsTheRestOfTheLine) {
  struct Case {
    const char* line;
    int expected;
  } cases[] = {{"2", 2},       {"16", 16}, {"17", 17}, {"20", 20}, {"27 x", 27}, {"36", 36},
               {"12 abc", 12}, {"  7", 7}, {"+3", 3},  {"$F", 15}, {"$24", 36}};
  for (const Case& c : cases) {
    TestConsole keys;
    keys.TypeLine(c.line);
    Session session{keys, files, settings, reports, scratch};
    int base = 0;
    EXPECT_EQ(Run([&] { base = AskBase(session); }), -1) << c.line;
    EXPECT_EQ(base, c.expected) << c.line;
    EXPECT_EQ(keys.KeysLeft(), 0u) << c.line;
  }
}

TEST_F(PromptsTest, AskBaseRefusesUntilTheAnswerIsABase) {
  for (const char* line : {"1", "37", "258", "-254", "abc", "99999999999999999999999", "$FFFFFFFFFFFFFFFFF", "8"})
    console.TypeLine(line);
  int base = 0;
  EXPECT_EQ(Run([&] { base = AskBase(session); }), -1);
  EXPECT_EQ(base, 8);
  const std::string range_error = "ОШИБКА, основание должно быть между 2 и 36";
  const char* expected[] = {
      "Введите основание системы счисления (2-36): 1",
      range_error.c_str(),
      "Введите основание системы счисления: 37",
      range_error.c_str(),
      "Введите основание системы счисления: 258",
      range_error.c_str(),
      "Введите основание системы счисления: -254",
      range_error.c_str(),
      "Введите основание системы счисления: abc",
      "ОШИБКА, введено не число",
      "Введите основание системы счисления: 99999999999999999999999",
      range_error.c_str(),
      "Введите основание системы счисления: $FFFFFFFFFFFFFFFFF",
      range_error.c_str(),
      "Введите основание системы счисления: 8",
      "",
  };
  for (int row = 1; row <= 16; ++row) EXPECT_EQ(ScreenRow(row), expected[row - 1]) << row;
  // The first answer is echoed in info_color, the later ones in main_color.
  EXPECT_EQ(ColorAt(1, 1), kMain);
  EXPECT_EQ(ColorAt(45, 1), kInfo);
  EXPECT_EQ(ColorAt(1, 2), kError);
  EXPECT_EQ(ColorAt(1, 3), kMain);
  EXPECT_EQ(ColorAt(38, 3), kMain);
  EXPECT_EQ(ColorAt(1, 10), kError);
  EXPECT_EQ(console.Screen().Color(), kMain);
}

TEST_F(PromptsTest, AskBaseTenAddsTheRemark) {
  console.TypeLine("10");
  int base = 0;
  EXPECT_EQ(Run([&] { base = AskBase(session); }), -1);
  EXPECT_EQ(base, 10);
  EXPECT_EQ(ScreenRow(2), "вообще-то в десятичной системе может считать и обычный");
  EXPECT_EQ(ScreenRow(3), "калькулятор, но в принципе и эта программа тоже посчитает :)");
  EXPECT_EQ(ColorAt(1, 2), kInfo);
  EXPECT_EQ(ColorAt(1, 3), kInfo);
  // The remark is written in info_color, and what follows it must not inherit that.
  EXPECT_EQ(console.Screen().Color(), kMain);
}

TEST_F(PromptsTest, AskBaseSkipsEmptyLinesWithoutANewPrompt) {
  console.TypeLine("");
  console.TypeLine("  ");
  console.TypeLine("5");
  int base = 0;
  EXPECT_EQ(Run([&] { base = AskBase(session); }), -1);
  EXPECT_EQ(base, 5);
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-36):");
  EXPECT_EQ(ScreenRow(2), "");
  EXPECT_EQ(ScreenRow(3), "5");
}

TEST_F(PromptsTest, AskNumberPromptsName) {
  struct Case {
    Ordinal ordinal;
    int base;
    const char* prompt;
  } cases[] = {
      {Ordinal::kFirst, 2, "введите первое двоичное число: 1"},
      {Ordinal::kSecond, 8, "введите второе восьмеричное число: 1"},
      {Ordinal::kAny, 16, "введите шестнадцатеричное число: 1"},
  };
  for (const Case& c : cases) {
    TestConsole keys;
    keys.TypeLine("1");
    Session session{keys, files, settings, reports, scratch};
    EXPECT_EQ(Run([&] { AskNumber(session, c.ordinal, c.base); }), -1);
    EXPECT_EQ(DosToUtf8(keys.Screen().RowText(1)), c.prompt);
  }
}

TEST_F(PromptsTest, AskNumberTakesANumberOfTheBaseWithBlanksAroundAndCommaAsPoint) {
  struct Case {
    uint8_t base;
    const char* line;
    const char* text;
    const char* numeral;
  } cases[] = {
      {2, "-101.01", "-101.01", "-101.01"},
      {2, "  1011   ", "1011", "1011"},
      {10, "12,5", "12,5", "12.5"},
      {10, " -,5 ", "-,5", "-.5"},
      {2, "1.", "1.", "1."},
      {2, ".1", ".1", ".1"},
      {16, "FF", "FF", "FF"},
      {16, "ff", "ff", "ff"},
      {16, "-1A.8", "-1A.8", "-1A.8"},
      {16, "AC", "AC", "AC"},
      {11, "a", "a", "a"},
  };
  for (const Case& c : cases) {
    TestConsole keys;
    keys.TypeLine(c.line);
    Session session{keys, files, settings, reports, scratch};
    TypedNumber typed;
    EXPECT_EQ(Run([&] { typed = AskNumber(session, Ordinal::kAny, c.base); }), -1) << c.line;
    EXPECT_EQ(typed.text, c.text) << c.line;
    EXPECT_EQ(typed.numeral, c.numeral) << c.line;
    EXPECT_EQ(DosToUtf8(keys.Screen().RowText(2)), "") << c.line;
    EXPECT_EQ(keys.KeysLeft(), 0u) << c.line;
  }
}

TEST_F(PromptsTest, AskNumberWaitsOnTheNextLineAfterABlankLine) {
  console.TypeLine("");
  console.TypeLine("   ");
  console.TypeLine("101");
  TypedNumber typed;
  EXPECT_EQ(Run([&] { typed = AskNumber(session, Ordinal::kAny, 2); }), -1);
  EXPECT_EQ(typed.numeral, "101");
  EXPECT_EQ(ScreenRow(1), "введите двоичное число:");
  EXPECT_EQ(ScreenRow(2), "");
  EXPECT_EQ(ScreenRow(3), "101");
  // The echo keeps info_color over the blank lines, because the colour is changed back only after
  // a line with something in it.
  EXPECT_EQ(ColorAt(1, 3), kInfo);
  EXPECT_EQ(console.Screen().Color(), kMain);
}

// Each line is refused with the message about its first wrong character from
// the left, in error_color, and the whole prompt is written again.
TEST_F(PromptsTest, AskNumberRefusesWithTheFirstWrongCharacterAndAsksAgain) {
  const std::string blank = "ОШИБКА, в числе не может быть пробела";
  const std::string one_point = "ОШИБКА, в числе может быть только одна точка или запятая";
  const std::string no_digit = "ОШИБКА, в числе нет ни одной цифры";
  const std::string symbol = "ОШИБКА, в числе не может быть символа ";
  const std::string cyrillic = "ОШИБКА, в числе русская буква ";
  struct Case {
    uint8_t base;
    const char* line;
    std::string first_row;
    std::string second_row;  // empty for a message of one row
  } cases[] = {
      {8, "129", "ОШИБКА, восьмеричное число не должно содержать цифру 9, оно может",
       "содержать цифры только от 0 до 7"},
      {2, "1012", "ОШИБКА, двоичное число не должно содержать цифру 2, оно может", "содержать цифры только от 0 до 1"},
      {10, "1a", "ОШИБКА, десятичное число не должно содержать цифру A, оно может", "содержать цифры только от 0 до 9"},
      {8, "9 9", "ОШИБКА, восьмеричное число не должно содержать цифру 9, оно может",
       "содержать цифры только от 0 до 7"},
      {2, "1 011", blank, ""},
      {10, "- 5", blank, ""},
      {8, "1 9", blank, ""},
      {10, "1.2.3", one_point, ""},
      {10, "1,2.3", one_point, ""},
      {10, "1..", one_point, ""},
      {10, "1.2.a", one_point, ""},
      {10, "-", no_digit, ""},
      {10, ".", no_digit, ""},
      {10, "-.", no_digit, ""},
      {10, ",", no_digit, ""},
      {16, "1G", "ОШИБКА, шестнадцатеричное число не должно содержать цифру G, оно может",
       "содержать цифры только от 0 до F"},
      {17, "1h", "ОШИБКА, число в системе счисления с основанием 17 не должно содержать цифру H,",
       "оно может содержать цифры только от 0 до G"},
      {20, "JK", "ОШИБКА, число в системе счисления с основанием 20 не должно содержать цифру K,",
       "оно может содержать цифры только от 0 до J"},
      {27, "zq", "ОШИБКА, число в системе счисления с основанием 27 не должно содержать цифру Z,",
       "оно может содержать цифры только от 0 до Q"},
      {36, "Z?", symbol + "?", ""},
      {10, "+5", symbol + "+", ""},
      {10, "5-", symbol + "-", ""},
      {10, "--5", symbol + "-", ""},
      {10, "1;", symbol + ";", ""},
      {10, "1.-", symbol + "-", ""},
      {10, "Ж", symbol + "Ж", ""},
      {16, "АС", cyrillic + "А, а нужна латинская A", ""},
      {16, "1ас", cyrillic + "а, а нужна латинская a", ""},
      {16, "FВ", cyrillic + "В, а нужна латинская B", ""},
      {16, "1е", cyrillic + "е, а нужна латинская e", ""},
      {13, "с", cyrillic + "с, а нужна латинская c", ""},
      {12, "1в", cyrillic + "в, а нужна латинская b", ""},
      {26, "КМ", cyrillic + "К, а нужна латинская K", ""},
      {27, "QР", cyrillic + "Р, а нужна латинская P", ""},
      {36, "zху", cyrillic + "х, а нужна латинская x", ""},
      {36, "ТУ", cyrillic + "Т, а нужна латинская T", ""},
      // A look-alike of a letter that is no digit of the base is just another character.
      {10, "С", symbol + "С", ""},
      {11, "В", symbol + "В", ""},
      {14, "Е", symbol + "Е", ""},
      {16, "Н", symbol + "Н", ""},
      {20, "Р", symbol + "Р", ""},
      {36, "Ж", symbol + "Ж", ""},
  };
  for (const Case& c : cases) {
    TestConsole keys;
    keys.SetColor(kMain);
    keys.TypeLine(c.line);
    keys.TypeLine("1");
    Session session{keys, files, settings, reports, scratch};
    TypedNumber typed;
    EXPECT_EQ(Run([&] { typed = AskNumber(session, Ordinal::kFirst, c.base); }), -1) << c.line;
    EXPECT_EQ(typed.numeral, "1") << c.line;
    const int rows = c.second_row.empty() ? 1 : 2;
    EXPECT_EQ(DosToUtf8(keys.Screen().RowText(2)), c.first_row) << c.line;
    if (rows == 2) {
      EXPECT_EQ(DosToUtf8(keys.Screen().RowText(3)), c.second_row) << c.line;
    }
    const std::string again = DosToUtf8(keys.Screen().RowText(2 + rows));
    EXPECT_TRUE(again.starts_with("введите первое ") && again.ends_with(": 1")) << c.line << ": " << again;
    for (int row = 2; row < 2 + rows; ++row) EXPECT_EQ(keys.Screen().Cell(1, row).color, kError) << c.line;
    EXPECT_EQ(keys.Screen().Cell(1, 2 + rows).color, kMain) << c.line;
    const int answer_column = static_cast<int>(keys.Screen().RowText(2 + rows).size());
    EXPECT_EQ(keys.Screen().Cell(answer_column, 2 + rows).color, kInfo) << c.line;
    EXPECT_EQ(keys.Screen().Color(), kMain) << c.line;
  }
}

TEST_F(PromptsTest, AskDecimalTakesTheNumberExactly) {
  struct Case {
    const char* line;
    Real expected;
  } cases[] = {
      {"2.71828", Decimal("2.71828")},
      {"-0.0004", Decimal("-0.0004")},
      {"1e3", 1000},
      {"5.", 5},
      {"  7.5  ", Decimal("7.5")},
      {"+5", 5},
      {".5", Decimal("0.5")},
      {"-.5", Decimal("-0.5")},
      {"9.2e18", Decimal("9.2e18")},
      {"25,75", Decimal("25.75")},
      {"-0", 0},
      {"0.12345678901234567890", Decimal("0.1234567890123456789")},
  };
  for (const Case& c : cases) {
    TestConsole keys;
    keys.TypeLine(c.line);
    Session session{keys, files, settings, reports, scratch};
    Real value = -1;
    EXPECT_EQ(Run([&] { value = AskDecimal(session, Ordinal::kAny); }), -1) << c.line;
    EXPECT_EQ(value, c.expected) << c.line;
    EXPECT_EQ(keys.KeysLeft(), 0u);
  }
}

// The line holds the number and nothing else; each refusal names what is wrong.
TEST_F(PromptsTest, AskDecimalPromptsAndRefusesWhatIsNoNumber) {
  // The limit on typed places stays at 20 with this precision, as the last refusal shows.
  settings.precision = 8;
  // The lines "1е3" and "2Е-1" hold a Cyrillic letter where the exponent mark belongs. In "1e-21"
  // no point is typed at all: the places are counted in the value, which needs 21 of them.
  const struct {
    const char* line;
    const char* refusal;
  } refused[] = {
      {"1 2", "ОШИБКА, в числе не может быть пробела"},
      {"12б", "ОШИБКА, в числе не может быть символа б"},
      {"--5", "ОШИБКА, в числе не может быть символа -"},
      {"1е3", "ОШИБКА, в числе русская буква е, а нужна латинская e"},
      {"2Е-1", "ОШИБКА, в числе русская буква Е, а нужна латинская E"},
      {"12.3.4", "ОШИБКА, в числе может быть только одна точка или запятая"},
      {"1,2,3", "ОШИБКА, в числе может быть только одна точка или запятая"},
      {"-", "ОШИБКА, в числе нет ни одной цифры"},
      {".", "ОШИБКА, в числе нет ни одной цифры"},
      {"1e64", "ОШИБКА, введено не десятичное число"},
      {"1e-21", "ОШИБКА, после точки не больше 20 цифр"},
  };
  // The whole dialogue is typed ahead; each refusal makes the prompt take the next line.
  for (const auto& c : refused) console.TypeLine(c.line);
  console.TypeLine("-4.25");
  Real value = 0;
  EXPECT_EQ(Run([&] { value = AskDecimal(session, Ordinal::kSecond); }), -1);
  EXPECT_EQ(value, Decimal("-4.25"));
  int row = 1;
  for (const auto& c : refused) {
    EXPECT_EQ(ScreenRow(row), std::string("введите второе десятичное число: ") + c.line);
    EXPECT_EQ(ScreenRow(row + 1), c.refusal) << c.line;
    EXPECT_EQ(ColorAt(1, row + 1), kError);
    // A prompt and its refusal take a row each.
    row += 2;
  }
  // Eleven refusals fill rows 1 to 22, so the accepted answer is on row 23.
  EXPECT_EQ(ScreenRow(23), "введите второе десятичное число: -4.25");
  EXPECT_EQ(ColorAt(1, 1), kMain);
  // The prompt with "второе" has 33 characters; the answer begins at column 34.
  EXPECT_EQ(ColorAt(34, 1), kInfo);
  EXPECT_EQ(ColorAt(34, 23), kInfo);
  EXPECT_EQ(console.Screen().Color(), kMain);
}

// Every digit of a long typed number counts: nothing is read as a nearby float.
TEST_F(PromptsTest, AskDecimalKeepsEveryDigit) {
  // Sixty nines with the point after the fortieth, far more digits than a double can hold.
  const std::string huge = std::string(40, '9') + "." + std::string(20, '9');
  console.TypeLine(huge);
  Real value = 0;
  EXPECT_EQ(Run([&] { value = AskDecimal(session, Ordinal::kAny); }), -1);
  // The same number as an exact fraction: 60 nines are 10^60 - 1, and 20 places divide by 10^20,
  // just as 99.9 is (10^3 - 1) / 10.
  EXPECT_EQ(value, Real(IntegerPower(10, 60) - 1) / Real(IntegerPower(10, 20)));
}

}  // namespace

}  // namespace radix
