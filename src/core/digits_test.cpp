#include "core/digits.h"

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

TEST(DigitsTest, CharactersAndValuesOfEveryBaseUpTo36) {
  const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string lower = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (int v = 0; v < 36; ++v) {
    EXPECT_EQ(DigitChar(static_cast<int8_t>(v)), alphabet[v]) << v;
    EXPECT_EQ(DigitValue(alphabet[v]), v) << alphabet[v];
    EXPECT_EQ(DigitValue(lower[v]), v) << lower[v];
    EXPECT_EQ(DigitValueOrNone(lower[v]), v) << lower[v];
    EXPECT_TRUE(IsDigitChar(lower[v])) << lower[v];
  }
  EXPECT_EQ(DigitChar(36), '?');
  EXPECT_EQ(DigitChar(-1), '?');
  // Everything else reads as the digit 0, and as no digit at all.
  for (char ch : std::string("-.,  /:@[`{") + ScreenText("АаЯ") + FileText("Аа")) {
    EXPECT_EQ(DigitValue(ch), 0) << ch;
    EXPECT_EQ(DigitValueOrNone(ch), -1) << ch;
    EXPECT_FALSE(IsDigitChar(ch)) << ch;
  }
}

TEST(DigitsTest, DigitTextsUpTo36AndPastIt) {
  struct Row {
    int value;
    int base;
    const char* text;
  };
  for (const Row& row : {Row{7, 10, "7"}, Row{16, 17, "G"}, Row{19, 20, "J"}, Row{26, 27, "Q"}, Row{35, 36, "Z"},
                         Row{5, 37, "(5)"}, Row{40, 41, "(40)"}}) {
    EXPECT_EQ(DigitText(row.value, row.base), row.text) << row.value << " " << row.base;
  }
}

}  // namespace

}  // namespace radix
