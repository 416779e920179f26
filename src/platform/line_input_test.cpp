/*
 * Feeds scripted keys to the line readers and checks the text returned, the echo on the screen and
 * the exit code. The number parser is checked apart, from a table, since it needs no console. Keys
 * are queued before Run starts the reader, so each script must hold the Enter or Ctrl+C that ends
 * it.
 */
#include "platform/line_input.h"

#include "core/code_pages.h"
#include "testing/program_test.h"

namespace radix {

namespace {

using LineInputTest = ProgramTest;

// The negative range reaches one further: 9223372036854775808 fits only with a minus.
TEST(ParseWholeNumber, AcceptsSignedDecimalAndDollarHexOnly) {
  struct Case {
    const char* word;
    bool ok;
    long long value;
  } cases[] = {
      {"0", true, 0},
      {"12", true, 12},
      {"+7", true, 7},
      {"-254", true, -254},
      {"$FF", true, 255},
      {"$ff", true, 255},
      {"-$10", true, -16},
      {"+$a", true, 10},
      {"", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"$", false, 0},
      {"12a", false, 0},
      {"1.5", false, 0},
      {"$G", false, 0},
      {"--1", false, 0},
      {"1e3", false, 0},
      {"9223372036854775807", true, 9223372036854775807LL},
      {"-9223372036854775808", true, -9223372036854775807LL - 1},
      {"9223372036854775808", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    long long value = -1;
    EXPECT_EQ(ParseWholeNumber(c.word, value), c.ok) << c.word;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.word;
    }
  }
}

TEST_F(LineInputTest, EchoesAndEditsWithBackspace) {
  console.Type("12");
  // Backspace removes the 2; Left is swallowed as the scan code after Extended; Esc and 1 lie
  // below 32 and add nothing.
  console.AddKeys({Key::Backspace, '3', Key::Extended, Key::Left, Key::Esc, 1, Key::Enter});
  std::string line;
  EXPECT_EQ(Run([&] { line = ReadLineWithEcho(console); }), -1);
  EXPECT_EQ(line, "13");
  EXPECT_EQ(ScreenRow(1), "13");
  EXPECT_EQ(console.CursorRow(), 2);
}

TEST_F(LineInputTest, BackspaceOnAnEmptyLineDoesNothing) {
  console.AddKeys({Key::Backspace, Key::Backspace, 'a', Key::Enter});
  std::string line;
  Run([&] { line = ReadLineWithEcho(console); });
  EXPECT_EQ(line, "a");
  EXPECT_EQ(ScreenRow(1), "a");
}

TEST_F(LineInputTest, KeepsAtMost255Characters) {
  // The last 45 characters are dropped, yet Enter still ends the full line.
  console.Type(std::string(300, '7'));
  console.AddKeys({Key::Enter});
  std::string line;
  Run([&] { line = ReadLineWithEcho(console); });
  EXPECT_EQ(line, std::string(255, '7'));
}

TEST_F(LineInputTest, CtrlCEndsTheProgramWith130) {
  // Were Ctrl+C ignored, Enter would end the line and Run would give -1.
  console.AddKeys({'1', Key::CtrlC, Key::Enter});
  EXPECT_EQ(Run([&] { ReadLineWithEcho(console); }), 130);
}

TEST_F(LineInputTest, FirstWordSkipsEmptyLinesAndDropsTheRest) {
  console.TypeLine("");
  console.TypeLine("   ");
  console.TypeLine("  12 abc");
  std::string word;
  Run([&] { word = ReadFirstWord(console); });
  EXPECT_EQ(word, "12");
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Two blank lines took rows 1 and 2; the echo keeps what the returned word drops.
  EXPECT_EQ(ScreenRow(3), "  12 abc");
}

TEST_F(LineInputTest, CyrillicKeysArriveAsDosCodes) {
  console.TypeLine("Ёж");
  std::string line;
  Run([&] { line = ReadLineWithEcho(console); });
  EXPECT_EQ(line, "\xF0\xA6");
}

}  // namespace

}  // namespace radix
