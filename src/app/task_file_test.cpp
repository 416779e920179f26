#include "app/task_file.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(TaskWordsTest, SplitAtBlanksWithTheTextOfEncodeWhole) {
  const struct {
    const char* line;
    Words words;
  } kCases[] = {
      {"to-base 2  12.375", {"to-base", "2", "12.375"}},
      {"\tadd --direct 2\t101 11 ", {"add", "--direct", "2", "101", "11"}},
      {"encode dos 16 Я 1  # все ", {"encode", "dos", "16", "Я 1  # все "}},
      {"encode dos 16  two blanks", {"encode", "dos", "16", " two blanks"}},
      {"encode --precision 2 windows 8 a b", {"encode", "--precision", "2", "windows", "8", "a b"}},
      {"encode dos -- 16 x y", {"encode", "dos", "--", "16", "x y"}},
      {"encode dos 16 ", {"encode", "dos", "16", ""}},
      {"encode dos 16", {"encode", "dos", "16"}},
      {"decode dos 16 41 # 0", {"decode", "dos", "16", "41", "#", "0"}},
      {"", {}},
  };
  for (const auto& c : kCases) EXPECT_EQ(TaskWords(c.line), c.words) << c.line;
}

}  // namespace
