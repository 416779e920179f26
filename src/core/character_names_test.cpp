#include "core/character_names.h"

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

TEST(CharacterForReportTest, NamesTheControlCharactersAndTheUnusedCode) {
  EXPECT_EQ(CharacterForReport('\0'), "NUL");
  EXPECT_EQ(CharacterForReport('\x08'), "BS");
  EXPECT_EQ(CharacterForReport('\n'), "LF");
  EXPECT_EQ(CharacterForReport('\r'), "CR");
  EXPECT_EQ(CharacterForReport('\x1B'), "ESC");
  EXPECT_EQ(CharacterForReport('\x1F'), "US");
  EXPECT_EQ(CharacterForReport('\x7F'), "DEL");
  EXPECT_EQ(CharacterForReport('\x98'), FileText("(нет символа)"));
}

// Whatever the code, what goes into the report is Windows-table text without
// a control character or the unused code.
TEST(CharacterForReportTest, EveryCodeGivesPlainText) {
  for (int code = 0; code < 256; ++code) {
    std::string text = CharacterForReport(static_cast<char>(code));
    ASSERT_FALSE(text.empty()) << "code " << code;
    for (char ch : text) {
      unsigned char byte = static_cast<unsigned char>(ch);
      EXPECT_TRUE(byte >= 32 && byte != 127 && byte != 0x98) << "code " << code;
    }
    bool printable = code >= 32 && code != 127 && code != 0x98;
    if (printable) {
      EXPECT_EQ(text, std::string(1, static_cast<char>(code))) << "code " << code;
    }
  }
}

}  // namespace

}  // namespace radix
