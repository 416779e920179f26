#include "app/solution_output.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/code_pages.h"
#include "testing/fake_files.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

// What WriteUtf8Lines puts out for the lines, read back from a temporary file.
std::string Utf8Written(const std::vector<std::string>& lines) {
  std::FILE* file = std::tmpfile();
  StandardOutput out(file);
  WriteUtf8Lines(out, lines);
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

using Disk = std::map<std::string, std::string>;

// Every write and rename of a solution file fails in its turn, for a new
// file and for one replaced: the command refuses naming the file, the name
// holds the old bytes or nothing, and nothing is left beside it.
TEST(WriteSolutionFileTest, AFailedWriteOrRenameLeavesTheOldFileOrNone) {
  const std::vector<std::string> lines = {FileText("дано число: 10"), FileText("Ответ: 1010")};
  const std::string bytes = FileText("дано число: 10\r\nОтвет: 1010\r\n");
  for (const bool replace : {false, true}) {
    for (const FileCall call : {FileCall::kWrite, FileCall::kRename}) {
      FakeFiles whole_run;
      if (replace) whole_run.Put("sol.txt", "old");
      WriteSolutionFile(whole_run, "sol.txt", lines, replace);
      ASSERT_EQ(whole_run.Contents(), (Disk{{"sol.txt", bytes}}));
      const int calls = whole_run.Calls(call);
      ASSERT_GE(calls, 1);
      for (int nth = 1; nth <= calls; ++nth) {
        SCOPED_TRACE((replace ? "replaced, " : "new, ") + std::to_string(static_cast<int>(call)) + " " +
                     std::to_string(nth));
        FakeFiles files;
        if (replace) files.Put("sol.txt", "old");
        files.FailCall(call, "", nth);
        std::string refusal;
        try {
          WriteSolutionFile(files, "sol.txt", lines, replace);
        } catch (const BadInput& bad) {
          refusal = bad.message;
        }
        const std::string full = FakeFiles::kFullDiskReason;
        if (call == FileCall::kWrite) {
          EXPECT_EQ(refusal, "не удалось записать в sol.txt: " + full);
        } else {
          EXPECT_EQ(refusal, replace ? "файл «sol.txt»: не удалось заменить" : "не удалось создать sol.txt: " + full);
        }
        const Disk old_file = {{"sol.txt", "old"}};
        EXPECT_EQ(files.Contents(), replace ? old_file : Disk());
      }
    }
  }
}

}  // namespace

}  // namespace radix
