/*
 * Checks that digit characters and their values agree in both directions, and that the base stems
 * read the same from either code page.
 */
#include "core/digits.h"

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

TEST(DigitsTest, CharactersAndValues) {
  const std::string alphabet = "0123456789ABCDEFG";
  // The two loops end at different values: 16 is written as G, but G is not read back as 16.
  for (int v = 0; v <= 16; ++v) EXPECT_EQ(DigitChar(static_cast<int8_t>(v)), alphabet[v]) << v;
  for (int v = 0; v <= 15; ++v) EXPECT_EQ(DigitValue(alphabet[v]), v) << alphabet[v];
  const std::string lower = "abcdef";
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(DigitValue(lower[i]), 10 + i);
    // Lower case is lost on the way back: a reads as 10, which is written as A.
    EXPECT_EQ(DigitChar(static_cast<int8_t>(DigitValue(lower[i]))), alphabet[10 + i]);
  }
  // Everything else reads as the digit 0, so "G" does not give back 16.
  for (char ch : std::string("Gg-.,Z z/:@[`{") + ScreenText("Аа")) EXPECT_EQ(DigitValue(ch), 0) << ch;
}

TEST(DigitsTest, BaseStemsInBothCodePages) {
  // Stem and ending are recoded separately here, so their join must match the whole phrase recoded
  // at once.
  EXPECT_EQ(BaseNameForScreen(10) + ScreenText("ичное число: "), ScreenText("десятичное число: "));
  EXPECT_EQ(BaseNameForFile(16) + FileText("ичную систему счисления"), FileText("шестнадцатеричную систему счисления"));
  const char* stems[] = {"дво",         "тро",         "четвер",        "пятер",       "шестер",
                         "семер",       "восьмер",     "девят",         "десят",       "одиннадцатер",
                         "двенадцатер", "тринадцатер", "четырнадцатер", "пятнадцатер", "шестнадцатер"};
  for (int base = 2; base <= 16; ++base) {
    // Decoding to UTF-8 lets one list serve both code pages; base 10 is entry 8.
    EXPECT_EQ(DosToUtf8(BaseNameForScreen(static_cast<uint8_t>(base))), stems[base - 2]);
    EXPECT_EQ(WindowsToUtf8(BaseNameForFile(static_cast<uint8_t>(base))), stems[base - 2]);
  }
}

}  // namespace

}  // namespace radix
