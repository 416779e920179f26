#include "app/task_file.h"

#include <cstdio>
#include <map>
#include <string>

#include "testing/fake_files.h"
#include "testing/program_test.h"
#include "ui/word_arguments.h"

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
               "to-base 37 5\n"
               "add 10 1 #2\n"
               "bin-to-hex 101 --precision 1\n");
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  StandardOutput solutions(out);
  EXPECT_EQ(RunTaskFile(files, "tasks.txt", TaskRun{}, solutions, err), 2);
  const std::string solved = Written(out);
  EXPECT_EQ(solved.find("=== задача 1"), std::string::npos);
  EXPECT_NE(solved.find("=== задача 4: to-base 2 5 ===\nдано число: 5\n"), std::string::npos);
  EXPECT_NE(solved.find("=== задача 7: bin-to-hex 101 --precision 1 ===\n"), std::string::npos);
  EXPECT_EQ(Written(err),
            "radix solve: строка 5: основание «37»: ОШИБКА, основание должно быть между 2 и 36\n"
            "radix solve: строка 6: второе число «#2»: ОШИБКА, в числе не может быть символа #\n");
  std::fclose(out);
  std::fclose(err);
}

using Disk = std::map<std::string, std::string>;

// The solutions of a worksheet into a folder, on a disk in memory; the exit
// code, 2 for a refusal.
int SolveIntoFolder(FakeFiles& files, bool force) {
  std::FILE* sink = std::tmpfile();
  StandardOutput solutions(sink);
  int code = 2;
  try {
    code = RunTaskFile(files, "tasks.txt", TaskRun{3, false, force, "sheet"}, solutions, sink);
  } catch (const BadInput&) {
  }
  std::fclose(sink);
  return code;
}

// Every write, sync and rename of the solution files fails in its turn:
// the folder holds the earlier worksheet's files exactly (task9.txt, which
// the new one has not, too), or with none earlier, nothing.
TEST(TaskFileSetTest, AFailedWriteSyncOrRenameLeavesTheEarlierSolutionsExactly) {
  const Disk earlier = {{"tasks.txt", "to-base 2 5\nto-base 2 6\n"},
                        {"sheet/task1.txt", "old 1"},
                        {"sheet/task9.txt", "old 9"},
                        {"sheet/notes.txt", "mine"}};
  for (const bool force : {false, true}) {
    const auto fresh_disk = [&](FakeFiles& files) {
      if (force) files.MakeDirectories("sheet");
      for (const auto& [name, bytes] : earlier) {
        if (force || !name.starts_with("sheet/")) files.Put(name, bytes);
      }
    };
    FakeFiles whole_run;
    fresh_disk(whole_run);
    const Disk before = whole_run.Contents();
    ASSERT_EQ(SolveIntoFolder(whole_run, force), 0);
    const Disk written = whole_run.Contents();
    EXPECT_FALSE(written.contains("sheet/task9.txt"));
    EXPECT_TRUE(written.contains("sheet/task2.txt"));
    EXPECT_EQ(written.contains("sheet/notes.txt"), force);
    for (const FileCall call : {FileCall::kWrite, FileCall::kSync, FileCall::kRename}) {
      for (int nth = 1; nth <= whole_run.Calls(call); ++nth) {
        SCOPED_TRACE((force ? "over a set, " : "new, ") + std::to_string(static_cast<int>(call)) + " " +
                     std::to_string(nth));
        FakeFiles files;
        fresh_disk(files);
        files.FailCall(call, "", nth);
        EXPECT_EQ(SolveIntoFolder(files, force), 2);
        EXPECT_EQ(files.Contents(), before);
        EXPECT_EQ(files.Directories().contains("sheet"), force);
        EXPECT_FALSE(files.Directories().contains("sheet/.radix-набор"));
      }
    }
  }
}

TEST(TaskFileSetTest, AnEarlierWorksheetIsKnownByItsNames) {
  for (const char* name : {"task1.txt", "task2057.txt"}) EXPECT_TRUE(IsTaskFileName(name)) << name;
  for (const char* name : {"task.txt", "task0.txt", "task01.txt", "task1.txt.new", "task1a.txt"})
    EXPECT_FALSE(IsTaskFileName(name)) << name;
}

}  // namespace

}  // namespace radix
