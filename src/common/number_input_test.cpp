/*
 * Types lines into a scripted console, runs a prompt on them, then checks the value it gives and
 * the rows and colours it leaves on the screen. Tests of one dialogue use the fixture's console;
 * table tests install a fresh TestConsole for each case, so that a case starts on row 1 with no
 * keys left from the one before. Such a test has to put the fixture's console back after its loop.
 */
#include "common/number_input.h"

#include <string>

#include "platform/code_pages.h"
#include "settings/settings.h"
#include "testing/exact_values.h"
#include "testing/program_test.h"

namespace {

class NumberInputTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // AskBase and AskDecimal write their first prompt in whatever colour is current, so without
    // this line the colour checks at column 1 of row 1 would have nothing to rely on.
    console.SetColor(Settings.MainColor);
  }
};

// These must equal Settings.MainColor, ErrorColor and InfoColor as the tests run with them: the
// prompts take their colours from there.
constexpr int kMain = 10, kError = 4, kInfo = 13;

TEST_F(NumberInputTest, AskBaseAcceptsTwoToSixteenAndDropsTheRestOfTheLine) {
  struct Case {
    const char* line;
    int expected;
  } cases[] = {{"2", 2}, {"16", 16}, {"12 abc", 12}, {"  7", 7}, {"+3", 3}, {"$F", 15}};
  for (const Case& c : cases) {
    TestConsole keys;
    keys.TypeLine(c.line);
    SetConsole(&keys);
    uint8_t base = 0;
    EXPECT_EQ(Run([&] { AskBase(base); }), -1) << c.line;
    EXPECT_EQ(base, c.expected) << c.line;
    // No key may be left: the " abc" after 12 has to go with its line, or it would answer the next
    // prompt.
    EXPECT_EQ(keys.KeysLeft(), 0u) << c.line;
  }
  // Each keys object ends with its pass of the loop, so the console in use must not stay pointed
  // at the last one.
  SetConsole(&console);
}

TEST_F(NumberInputTest, AskBaseRefusesUntilTheAnswerIsABase) {
  // 258 and -254 would both become 2 in a uint8_t, so they show that the range is checked before
  // the narrowing. The two numbers too long for 64 bits are read as 0 and therefore get the range
  // error, not the one for "abc".
  for (const char* line : {"1", "17", "258", "-254", "abc", "99999999999999999999999", "$FFFFFFFFFFFFFFFFF", "8"}) console.TypeLine(line);
  uint8_t base = 0;
  EXPECT_EQ(Run([&] { AskBase(base); }), -1);
  EXPECT_EQ(base, 8);
  const std::string range_error = "ОШИБКА, основание должно быть между 2 и 16";
  const char* expected[] = {
      "Введите основание системы счисления (2-16): 1",
      range_error.c_str(),
      "Введите основание системы счисления: 17",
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
  // Eight prompts and seven error lines fill rows 1 to 15; the empty row 16 shows that nothing is
  // written after base 8 is accepted.
  for (int row = 1; row <= 16; ++row) EXPECT_EQ(ScreenRow(row), expected[row - 1]) << row;
  // The first answer is echoed in InfoColor, the later ones in MainColor.
  EXPECT_EQ(ColorAt(1, 1), kMain);
  // The first prompt takes 44 columns and the repeated one 37, so the answers start at columns 45
  // and 38. The later answers are in MainColor because ShowError ends by setting it and AskBase
  // does not choose InfoColor again inside its loop.
  EXPECT_EQ(ColorAt(45, 1), kInfo);
  EXPECT_EQ(ColorAt(1, 2), kError);
  EXPECT_EQ(ColorAt(1, 3), kMain);
  EXPECT_EQ(ColorAt(38, 3), kMain);
  // Row 10 answers "abc"; this error line comes from ReadBaseAnswer, not from the range check in
  // AskBase.
  EXPECT_EQ(ColorAt(1, 10), kError);
  EXPECT_EQ(console.Screen().Color(), kMain);
}

TEST_F(NumberInputTest, AskBaseTenAddsTheRemark) {
  console.TypeLine("10");
  uint8_t base = 0;
  EXPECT_EQ(Run([&] { AskBase(base); }), -1);
  // The remark is no refusal: base is already set when its two lines are written, and no second
  // prompt follows.
  EXPECT_EQ(base, 10);
  EXPECT_EQ(ScreenRow(2), "вообще-то в десятичной системе может считать и обычный");
  EXPECT_EQ(ScreenRow(3), "калькулятор, но в принципе и эта программа тоже посчитает :)");
  EXPECT_EQ(ColorAt(1, 2), kInfo);
  EXPECT_EQ(ColorAt(1, 3), kInfo);
  EXPECT_EQ(console.Screen().Color(), kMain);
}

TEST_F(NumberInputTest, AskBaseSkipsEmptyLinesWithoutANewPrompt) {
  console.TypeLine("");
  console.TypeLine("  ");
  console.TypeLine("5");
  uint8_t base = 0;
  EXPECT_EQ(Run([&] { AskBase(base); }), -1);
  EXPECT_EQ(base, 5);
  // The prompt ends in a blank that the expected text lacks: ScreenRow has to drop the blanks at
  // the end of a row, which also makes the two typed blanks read as an empty row 2.
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-16):");
  EXPECT_EQ(ScreenRow(2), "");
  EXPECT_EQ(ScreenRow(3), "5");
}

TEST_F(NumberInputTest, AskNumberPromptsName) {
  struct Case {
    uint8_t ordinal;
    uint8_t base;
    const char* prompt;
  } cases[] = {
      {1, 2, "введите первое двоичное число: 1"},
      {2, 8, "введите второе восьмеричное число: 1"},
      {0, 16, "введите шестнадцатеричное число: 1"},
  };
  for (const Case& c : cases) {
    TestConsole keys;
    keys.TypeLine("1");
    SetConsole(&keys);
    std::string number;
    EXPECT_EQ(Run([&] { AskNumber(c.ordinal, c.base, number); }), -1);
    EXPECT_EQ(DosToUtf8(keys.Screen().RowText(1)), c.prompt);
  }
  SetConsole(&console);
}

TEST_F(NumberInputTest, AskNumberPassesEveryCharacterBelowTheBase) {
  struct Case {
    uint8_t base;
    const char* line;
  } cases[] = {{2, "-101.01"}, {2, ""},     {2, " 1 0 "}, {10, "12,5"}, {16, "FF"},
               {16, "ff"},     {16, "-1A.8"}, {16, "G1"}, {16, "1fz"}};
  for (const Case& c : cases) {
    TestConsole keys;
    keys.TypeLine(c.line);
    SetConsole(&keys);
    std::string number = "old";
    EXPECT_EQ(Run([&] { AskNumber(0, c.base, number); }), -1) << c.line;
    EXPECT_EQ(number, c.line);
    EXPECT_EQ(DosToUtf8(keys.Screen().RowText(2)), "") << c.line;
  }
  SetConsole(&console);
}

TEST_F(NumberInputTest, AskNumberNamesTheFirstRefusedDigitAndAsksAgain) {
  struct Case {
    uint8_t base;
    const char* line;
    const char* first_error;
    const char* second_error;
  } cases[] = {
      {8, "129", "ОШИБКА, восьмеричное число не должно содержать цифру 9, оно может",
       "содержать цифры только от 0 до 7"},
      {2, "1012", "ОШИБКА, двоичное число не должно содержать цифру 2, оно может",
       "содержать цифры только от 0 до 1"},
      {10, "1a", "ОШИБКА, десятичное число не должно содержать цифру A, оно может",
       "содержать цифры только от 0 до 9"},
  };
  for (const Case& c : cases) {
    TestConsole keys;
    keys.SetColor(kMain);
    keys.TypeLine(c.line);
    keys.TypeLine("1");
    SetConsole(&keys);
    std::string number;
    EXPECT_EQ(Run([&] { AskNumber(1, c.base, number); }), -1) << c.line;
    EXPECT_EQ(number, "1");
    EXPECT_EQ(DosToUtf8(keys.Screen().RowText(2)), c.first_error);
    EXPECT_EQ(DosToUtf8(keys.Screen().RowText(3)), c.second_error);
    EXPECT_TRUE(DosToUtf8(keys.Screen().RowText(4)).starts_with("введите первое "));
    EXPECT_EQ(keys.Screen().Cell(1, 2).color, kError);
    EXPECT_EQ(keys.Screen().Cell(1, 3).color, kError);
    EXPECT_EQ(keys.Screen().Cell(1, 4).color, kMain);
    EXPECT_EQ(keys.Screen().Color(), kMain);
  }
  SetConsole(&console);
}

TEST_F(NumberInputTest, AskDecimalCutsTowardsZeroToPrecision) {
  struct Case {
    uint8_t precision;
    const char* line;
    // Fractions are built from text by Decimal, since a double literal such as 2.718 is not
    // exactly that number.
    Real expected;
  } cases[] = {
      {3, "2.71828", Decimal("2.718")}, {3, "-2.71828", Decimal("-2.718")}, {3, "0.0004", 0},
      {3, "1e3", 1000},                 {0, "9.99", 9},                     {0, "-9.99", -9},
      {8, "1.123456789", Decimal("1.12345678")},                            {3, "5.", 5},
      {3, "  7.5 rest", Decimal("7.5")},
      {12, "0.1234567891", Decimal("0.12345678")},  // above 8 works as 8
      {8, "1e63", Decimal("1e63")},     {3, "25,75", Decimal("25.75")},     {3, "-0,0015", Decimal("-0.001")},
  };
  for (const Case& c : cases) {
    // AskDecimal works out its power of ten once, before the first prompt, so the precision must
    // be set before the call. With 12 taken as 8, that power is 100000000, which fits the int32_t
    // of WholePowerOfTen.
    Settings.Precision = c.precision;
    TestConsole keys;
    keys.TypeLine(c.line);
    SetConsole(&keys);
    // No case expects -1, so a value left untouched cannot pass.
    Real value = -1;
    EXPECT_EQ(Run([&] { AskDecimal(0, value); }), -1) << c.line;
    // The cut is towards zero, not down: -2.71828 * 1000 = -2718.28 becomes -2718 and gives
    // -2.718, where rounding down would give -2.719. In the same way -0,0015 becomes -1.5, then
    // -1, then -0.001.
    EXPECT_EQ(value, c.expected) << c.line;
    EXPECT_EQ(keys.KeysLeft(), 0u);
  }
  SetConsole(&console);
}

TEST_F(NumberInputTest, AskDecimalCutToZeroIsPlainZero) {
  // This test sets no precision and needs one of at most 3: with 4 places -0.0004 * 10000 = -4
  // would survive the cut.
  for (const char* line : {"-0.0004", "-0", "-0.0"}) {
    TestConsole keys;
    keys.TypeLine(line);
    SetConsole(&keys);
    Real value = -1;
    Run([&] { AskDecimal(0, value); });
    EXPECT_EQ(value, 0) << line;
  }
  SetConsole(&console);
}

TEST_F(NumberInputTest, AskDecimalPromptsAndRefusesWhatIsNoNumber) {
  Settings.Precision = 8;
  // Three refusals come before the answer: a second comma, letters, and an exponent above 63. Each
  // takes a prompt row and an error row, which puts the accepted number on row 7.
  for (const std::string& line : {std::string("1,5,"), std::string("abc"), std::string("1e64"),
                                  std::string("-4.25")})
    console.TypeLine(line);
  Real value = 0;
  EXPECT_EQ(Run([&] { AskDecimal(2, value); }), -1);
  EXPECT_EQ(value, Decimal("-4.25"));
  EXPECT_EQ(ScreenRow(1), "введите второе десятичное число: 1,5,");
  EXPECT_EQ(ScreenRow(2), "ОШИБКА, введено не десятичное число");
  EXPECT_EQ(ScreenRow(3), "введите второе десятичное число: abc");
  EXPECT_EQ(ScreenRow(4), "ОШИБКА, введено не десятичное число");
  EXPECT_EQ(ScreenRow(6), "ОШИБКА, введено не десятичное число");
  EXPECT_EQ(ScreenRow(7), "введите второе десятичное число: -4.25");
  EXPECT_EQ(ColorAt(1, 1), kMain);
  EXPECT_EQ(ColorAt(34, 1), kInfo);
  EXPECT_EQ(ColorAt(1, 2), kError);
  EXPECT_EQ(ColorAt(1, 7), kMain);
  // Unlike AskBase, AskDecimal chooses InfoColor again for each answer, so a repeated one has the
  // colour of the first. Column 34 follows a prompt of 33 columns.
  EXPECT_EQ(ColorAt(34, 7), kInfo);
  EXPECT_EQ(console.Screen().Color(), kMain);
}

// Every digit of a long typed number counts: nothing is read as a nearby float.
TEST_F(NumberInputTest, AskDecimalKeepsEveryDigit) {
  Settings.Precision = 8;
  // The 240 zeros and the exponent 63 make 10^303. Scaling by 10^8 for the cut gives 10^311,
  // beyond the largest double of about 1.8 * 10^308, so this value also guards the step between
  // reading and cutting.
  const std::string huge = "1" + std::string(240, '0') + "e63";
  console.TypeLine(huge);
  Real value = 0;
  EXPECT_EQ(Run([&] { AskDecimal(0, value); }), -1);
  EXPECT_EQ(value, Real(IntegerPower(10, 303)));
}

}  // namespace
