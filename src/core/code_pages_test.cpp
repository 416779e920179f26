#include "core/code_pages.h"

#include <gtest/gtest.h>

namespace radix {

namespace {

// Each code of a table is its own character's code: the tables and their
// look-ups back from Unicode agree, the Russian letters' short cut included.
TEST(CodePagesTest, EveryCodeComesBackFromItsCharacter) {
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(UnicodeToDosChar(DosCharToUnicode(code)), code) << "code " << code;
    if (code != 0x98) {
      EXPECT_EQ(UnicodeToWindowsChar(WindowsCharToUnicode(code)), code) << "code " << code;
    }
  }
  EXPECT_EQ(UnicodeToDosChar(U'€'), -1);
  EXPECT_EQ(UnicodeToWindowsChar(U'░'), -1);
}

// КОИ-8R: each code comes back from its character, and the letters and a few
// signs have the codes of RFC 1489 (the expected codes made once with
// python3's codecs, 'koi8_r').
TEST(CodePagesTest, Koi8TableHasTheStandardsCodes) {
  for (int code = 0; code < 256; ++code) EXPECT_EQ(UnicodeToKoi8Char(Koi8CharToUnicode(code)), code) << code;
  const std::u32string letters = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя─│≤≥÷©";
  const int codes[] = {
      0xE1, 0xE2, 0xF7, 0xE7, 0xE4, 0xE5, 0xB3, 0xF6, 0xFA, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF2,
      0xF3, 0xF4, 0xF5, 0xE6, 0xE8, 0xE3, 0xFE, 0xFB, 0xFD, 0xFF, 0xF9, 0xF8, 0xFC, 0xE0, 0xF1, 0xC1, 0xC2, 0xD7,
      0xC7, 0xC4, 0xC5, 0xA3, 0xD6, 0xDA, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD2, 0xD3, 0xD4, 0xD5,
      0xC6, 0xC8, 0xC3, 0xDE, 0xDB, 0xDD, 0xDF, 0xD9, 0xD8, 0xDC, 0xC0, 0xD1, 0x80, 0x81, 0x98, 0x99, 0x9F, 0xBF,
  };
  ASSERT_EQ(letters.size(), std::size(codes));
  for (size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(UnicodeToKoi8Char(letters[i]), codes[i]) << i;
  EXPECT_EQ(UnicodeToKoi8Char(U'€'), -1);
  EXPECT_EQ(UnicodeToKoi8Char(U'і'), -1);
}

}  // namespace

}  // namespace radix
