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

}  // namespace

}  // namespace radix
