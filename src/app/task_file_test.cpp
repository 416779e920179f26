#include "app/task_file.h"

#include <cstdio>
#include <string>

#include "testing/program_test.h"

namespace radix {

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

// The text a stream was given, from its start.
std::string Written(std::FILE* stream) {
  std::rewind(stream);
  std::string text;
  for (int ch = std::fgetc(stream); ch != EOF; ch = std::fgetc(stream)) text += static_cast<char>(ch);
  return text;
}

using TaskFileTest = ProgramTest;

// Blank lines and comments are skipped, a bad line is told with its number and
// the rest are solved, each after its header; the exit code is that of the bad line.
TEST_F(TaskFileTest, SkipsCommentsAndTellsBadLinesByNumber) {
  WriteRawFile("tasks.txt",
               "# the first test\n"
               "  # indented\n"
               "\t\n"
               "to-base 2 5\r\n"
               "to-base 17 5\n"
               "add 10 1 #2\n"
               "bin-to-hex 101 --precision 1\n");
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  EXPECT_EQ(RunTaskFile(files, "tasks.txt", TaskRun{}, out, err), 2);
  const std::string solved = Written(out);
  EXPECT_EQ(solved.find("=== задача 1"), std::string::npos);
  EXPECT_NE(solved.find("=== задача 4: to-base 2 5 ===\nдано число: 5\n"), std::string::npos);
  EXPECT_NE(solved.find("=== задача 7: bin-to-hex 101 --precision 1 ===\n"), std::string::npos);
  EXPECT_EQ(Written(err),
            "radix solve: строка 5: основание «17»: ОШИБКА, основание должно быть между 2 и 16\n"
            "radix solve: строка 6: второе число «#2»: ОШИБКА, в числе не может быть символа #\n");
  std::fclose(out);
  std::fclose(err);
}

}  // namespace

}  // namespace radix
