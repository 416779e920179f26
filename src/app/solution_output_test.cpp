#include "app/solution_output.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

// What WriteUtf8Lines puts out for the lines, read back from a temporary file.
std::string Utf8Written(const std::vector<std::string>& lines) {
  std::FILE* file = std::tmpfile();
  WriteUtf8Lines(file, lines);
  std::fflush(file);
  std::rewind(file);
  std::string text;
  for (int ch = std::fgetc(file); ch != EOF; ch = std::fgetc(file)) text += static_cast<char>(ch);
  std::fclose(file);
  return text;
}

// Letters before, among and after runs of ASCII shorter and longer than the
// eight bytes taken at a time; "№" takes three bytes of UTF-8.
TEST(WriteUtf8LinesTest, RecodesEveryLetterWhereverItStands) {
  const std::vector<std::string> utf8 = {
      "", "12345678", "ответ: 0.(0022)", "0.10000000|0 и 123456789012345678 равно", "дробь№", "1234567я", "12345678я",
  };
  std::vector<std::string> lines;
  std::string expected;
  for (const std::string& line : utf8) {
    lines.push_back(FileText(line));
    expected += line + "\n";
  }
  EXPECT_EQ(Utf8Written(lines), expected);
}

// A long solution goes out in parts; no line is lost or cut between them.
TEST(WriteUtf8LinesTest, LongSolutionsComeOutWhole) {
  const std::vector<std::string> lines(20000, FileText("цифра 0123456789"));
  std::string expected;
  for (int i = 0; i < 20000; ++i) expected += "цифра 0123456789\n";
  EXPECT_EQ(Utf8Written(lines), expected);
}

}  // namespace

}  // namespace radix
