#include "platform/text_file.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

#include "testing/program_test.h"

namespace radix {

namespace {

using TextFileTest = ProgramTest;

TEST_F(TextFileTest, WritesLinesWithCrLfAndAppends) {
  TextFile file;
  ASSERT_TRUE(file.CreateNew("a.txt"));
  file.WriteLine("one");
  file.WriteLine();
  file.Write("");
  file.Close();
  file.OpenAppend("a.txt");
  file.WriteLine("two");
  file.Close();
  EXPECT_EQ(ReadFileBytes("a.txt"), "one\r\n\r\ntwo\r\n");
}

// A report left before anything was written in it goes; one that holds
// something, or whose name now leads to another file, stays.
TEST_F(TextFileTest, OnlyAnEmptyFileStillUnderItsNameIsRemovedOnLeaving) {
  TextFile file;
  ASSERT_TRUE(file.CreateNew("empty.txt"));
  file.CloseRemovingIfEmpty();
  EXPECT_FALSE(NameTaken("empty.txt"));

  ASSERT_TRUE(file.CreateNew("written.txt"));
  file.Write("x");  // still in the buffer when it is left
  file.CloseRemovingIfEmpty();
  EXPECT_EQ(ReadFileBytes("written.txt"), "x");

  ASSERT_TRUE(file.CreateNew("swapped.txt"));
  ASSERT_EQ(std::rename("swapped.txt", "moved.txt"), 0);
  WriteRawFile("swapped.txt", "");
  file.CloseRemovingIfEmpty();
  EXPECT_TRUE(FileExists("swapped.txt"));
}

TEST_F(TextFileTest, FailuresEndThroughTheFatalPathNamingFileAndReason) {
  ASSERT_EQ(mkdir("dir.txt", 0755), 0);
  EXPECT_FALSE(FileExists("dir.txt"));
  EXPECT_FALSE(FileExists("missing.txt"));
  TextFile file;
  EXPECT_EQ(Run([&] { file.OpenAppend("dir.txt"); }), 2);
  EXPECT_EQ(exit_message, "radix: не удалось открыть для дополнения dir.txt: Это каталог");
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(Run([&] { file.OpenAppend("missing.txt"); }), 2);
  EXPECT_EQ(exit_message, "radix: не удалось открыть для дополнения missing.txt: Нет такого файла или каталога");
  EXPECT_FALSE(FileExists("missing.txt"));
}

#ifndef _WIN32
TEST_F(TextFileTest, AFailedWriteIsNoticedWhenTheFileIsClosedAndAnUnfinishedReportRemoved) {
  // Past the file-size limit a write fails (EFBIG) as on a full disk; the
  // buffered text reaches the file only when it is closed.
  struct rlimit old_limit {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  struct rlimit limit = old_limit;
  limit.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  TextFile file;
  ASSERT_TRUE(file.CreateNew("big.txt"));
  file.Write(std::string(2000, 'x'));
  const int kept_code = Run([&] { file.Close(); });
  const std::string kept_message = exit_message;
  WriteRawFile("report.txt", "");
  file.OpenAppend("report.txt", IfUnfinished::kRemove);
  const int removed_code = Run([&] { file.Write(std::string(10000, 'x')); });
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(kept_code, 2);
  EXPECT_EQ(kept_message, "radix: не удалось записать big.txt: Файл слишком велик");
  EXPECT_TRUE(FileExists("big.txt"));  // kept: not opened to be removed unfinished
  EXPECT_EQ(removed_code, 2);
  EXPECT_EQ(exit_message, "radix: не удалось записать в report.txt: Файл слишком велик");
  EXPECT_FALSE(NameTaken("report.txt"));
  EXPECT_FALSE(file.IsOpen());
}
#endif

// What may stand under a file's name besides a regular file; each is refused
// by every way of opening, and nothing is written anywhere.
TEST_F(TextFileTest, OnlyRegularFilesAreOpenedAndLinksAreNeverFollowed) {
  if (!LinksAreSeen()) GTEST_SKIP() << kLinksUnseen;
  const std::string kLink = "Это символическая ссылка, а не обычный файл";
  WriteRawFile("target.txt", "keep");
  ASSERT_EQ(symlink("target.txt", "link.txt"), 0);
  ASSERT_EQ(symlink("nowhere.txt", "dangling.txt"), 0);
  ASSERT_EQ(symlink("/dev/null", "null.txt"), 0);
  ASSERT_EQ(mkdir("dir.txt", 0755), 0);
#ifndef _WIN32
  ASSERT_EQ(mkfifo("fifo.txt", 0644), 0);  // no reader or writer: an opening that blocked would hang here
#endif
  struct Case {
    std::string name;
    std::string reason;
  } cases[] = {
      {"link.txt", kLink},
      {"dangling.txt", kLink},
      {"null.txt", kLink},
      {"dir.txt", "Это каталог"},
#ifdef _WIN32
      {"NUL", "Это устройство, а не обычный файл"},
#else
      {"fifo.txt", "Это канал (FIFO), а не обычный файл"},
      {"/dev/null", "Это устройство, а не обычный файл"},
#endif
  };
  struct Way {
    std::string action;
    std::function<void(TextFile&, const std::string&)> open;
  } ways[] = {
      {"открыть для дополнения", [](TextFile& file, const std::string& name) { file.OpenAppend(name); }},
  };
  for (const Case& c : cases) {
    for (const Way& way : ways) {
      TextFile file;
      EXPECT_EQ(Run([&] { way.open(file, c.name); }), 2) << c.name << " " << way.action;
      EXPECT_EQ(exit_message, "radix: не удалось " + way.action + " " + c.name + ": " + c.reason);
      EXPECT_FALSE(file.IsOpen());
    }
    TextFile file;
    EXPECT_FALSE(file.CreateNew(c.name)) << c.name;
  }
  EXPECT_EQ(ReadFileBytes("target.txt"), "keep");
  EXPECT_FALSE(NameTaken("nowhere.txt"));
#ifndef _WIN32
  struct stat info {};
  ASSERT_EQ(lstat("fifo.txt", &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
#endif
}

TEST_F(TextFileTest, NamesCountAsTakenByAnythingAndAsFilesOnlyWhenRegular) {
  if (!LinksAreSeen()) GTEST_SKIP() << kLinksUnseen;
  WriteRawFile("file.txt", "");
  ASSERT_EQ(symlink("file.txt", "link.txt"), 0);
  ASSERT_EQ(symlink("nowhere.txt", "dangling.txt"), 0);
  ASSERT_EQ(mkdir("dir.txt", 0755), 0);
  for (const char* name : {"file.txt", "link.txt", "dangling.txt", "dir.txt"}) EXPECT_TRUE(NameTaken(name)) << name;
  EXPECT_FALSE(NameTaken("missing.txt"));
  EXPECT_TRUE(FileExists("file.txt"));
  for (const char* name : {"link.txt", "dangling.txt", "dir.txt", "missing.txt"})
    EXPECT_FALSE(FileExists(name)) << name;
}

// A file with another name (a hard link put in its place, or made to it) is
// not the program's own: it is never written through.
TEST_F(TextFileTest, AFileWithOtherNamesIsNeverOpenedForWriting) {
  WriteRawFile("elsewhere.txt", "keep");
  ASSERT_EQ(link("elsewhere.txt", "report.txt"), 0);
  TextFile file;
  EXPECT_EQ(Run([&] { file.OpenAppend("report.txt", IfUnfinished::kRemove); }), 2);
  EXPECT_EQ(exit_message, std::string("radix: не удалось открыть для дополнения report.txt: ") + kNotOwnFileReason);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(ReadFileBytes("elsewhere.txt"), "keep");
  EXPECT_TRUE(NameTaken("report.txt"));
  EXPECT_EQ(ReadFileBytes("report.txt"), "keep");
}

}  // namespace

}  // namespace radix
