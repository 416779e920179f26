#include "core/code_pages.h"

#include <gtest/gtest.h>

namespace radix {

namespace {

TEST(DosToWindowsCharTest, MovesExactlyTheRussianLettersToTheirWindowsCodes) {
  for (int code = 0; code < 256; ++code) {
    char32_t ch = DosCharToUnicode(static_cast<unsigned char>(code));
    bool russian_letter = (ch >= U'А' && ch <= U'я') || ch == U'Ё' || ch == U'ё';
    int expected = russian_letter ? UnicodeToWindowsChar(ch) : code;
    EXPECT_EQ(static_cast<unsigned char>(DosToWindowsChar(static_cast<char>(code))), expected) << "code " << code;
  }
}

TEST(DosToWindowsTextTest, MapsEveryCharacterOfTypedText) {
  EXPECT_EQ(DosToWindowsText(ScreenText("Шар 1.5, ёж")), FileText("Шар 1.5, ёж"));
}

}  // namespace

}  // namespace radix
