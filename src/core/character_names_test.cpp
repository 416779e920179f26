/*
 * Pins down how one character is spelled in a report: a control character by its short name, a
 * character of the Windows table by its own byte, and what that table lacks by its Unicode number.
 */
#include "core/character_names.h"

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

TEST(CharacterForReportTest, NamesTheControlCharactersAndNumbersWhatTheReportLacks) {
  EXPECT_EQ(CharacterForReport(U'\0'), "NUL");
  EXPECT_EQ(CharacterForReport(U'\x08'), "BS");
  EXPECT_EQ(CharacterForReport(U'\n'), "LF");
  EXPECT_EQ(CharacterForReport(U'\x1F'), "US");
  EXPECT_EQ(CharacterForReport(U'\x7F'), "DEL");
  EXPECT_EQ(CharacterForReport(U'Я'), FileText("Я"));
  EXPECT_EQ(CharacterForReport(U'€'), FileText("€"));
  // The shade ░ is in the DOS table only, so its number stands for it. The number is filled to
  // four digits, as in U+0085, and grows to five for U+1F600.
  EXPECT_EQ(CharacterForReport(U'░'), "U+2591");
  EXPECT_EQ(CharacterForReport(U'\x85'), "U+0085");
  EXPECT_EQ(CharacterForReport(U'\U0001F600'), "U+1F600");
}

TEST(CharacterForReportTest, InATextANameStandsInAngleBrackets) {
  EXPECT_EQ(CharacterInText(U'\n'), "<LF>");
  EXPECT_EQ(CharacterInText(U'\x7F'), "<DEL>");
  EXPECT_EQ(CharacterInText(U' '), " ");
  // Only names get brackets; a number looks the same in a text as alone.
  EXPECT_EQ(CharacterInText(U'░'), "U+2591");
}

// Whatever the character of either table, what goes into the report is
// Windows-table text without a control character or the unused code.
TEST(CharacterForReportTest, EveryCharacterOfTheTablesGivesPlainText) {
  for (int code = 0; code < 256; ++code) {
    for (char32_t ch : {DosCharToUnicode(code), WindowsCharToUnicode(code)}) {
      const std::string text = CharacterForReport(ch);
      ASSERT_FALSE(text.empty()) << "code " << code;
      for (char byte : text) {
        const unsigned char value = static_cast<unsigned char>(byte);
        EXPECT_TRUE(value >= 32 && value != 127 && value != 0x98) << "code " << code;
      }
      // Just the characters that stand for themselves can be read back. The unused code 0x98
      // arrives as U+0000 and is left out with the control characters.
      if (ch >= 32 && ch != 127 && UnicodeToWindowsChar(ch) >= 0) {
        EXPECT_EQ(WindowsToUtf8(text), EncodeUtf8(ch)) << "code " << code;
      }
    }
  }
}

}  // namespace

}  // namespace radix
