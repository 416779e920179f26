#include "platform/text_file.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "testing/program_test.h"

namespace radix {

namespace {

using TextFileTest = ProgramTest;

TEST_F(TextFileTest, WritesLinesWithCrLfAndAppends) {
  TextFile file(files);
  WriteRawFile("a.txt", "");
  ASSERT_FALSE(file.OpenAppend("a.txt"));
  file.WriteLine("one");
  file.WriteLine();
  file.Write("");
  EXPECT_FALSE(file.Close());
  ASSERT_FALSE(file.OpenAppend("a.txt"));
  file.WriteLine("two");
  EXPECT_FALSE(file.Close());
  EXPECT_EQ(ReadFileBytes("a.txt"), "one\r\n\r\ntwo\r\n");
}

// A report left before anything was written in it goes; one that holds
// something, or whose name now leads to another file, stays.
TEST_F(TextFileTest, OnlyAnEmptyFileStillUnderItsNameIsRemovedOnLeaving) {
  TextFile file(files);
  for (const char* name : {"empty.txt", "written.txt", "swapped.txt"}) WriteRawFile(name, "");
  ASSERT_FALSE(file.OpenAppend("empty.txt"));
  file.CloseRemovingIfEmpty();
  EXPECT_FALSE(files.LookAtName("empty.txt").taken);

  ASSERT_FALSE(file.OpenAppend("written.txt"));
  file.Write("x");  // still in the buffer when it is left
  file.CloseRemovingIfEmpty();
  EXPECT_EQ(ReadFileBytes("written.txt"), "x");

  ASSERT_FALSE(file.OpenAppend("swapped.txt"));
  ASSERT_EQ(std::rename("swapped.txt", "moved.txt"), 0);
  WriteRawFile("swapped.txt", "");
  file.CloseRemovingIfEmpty();
  EXPECT_TRUE(files.FileExists("swapped.txt"));
}

// The text of a fault, "" for none.
std::string FaultText(const FileFault& fault) { return fault ? FileErrorText(*fault) : ""; }

TEST_F(TextFileTest, FailuresAreFaultsNamingFileAndReason) {
  ASSERT_EQ(mkdir("dir.txt", 0755), 0);
  EXPECT_FALSE(files.FileExists("dir.txt"));
  EXPECT_FALSE(files.FileExists("missing.txt"));
  TextFile file(files);
  EXPECT_EQ(FaultText(file.OpenAppend("dir.txt")), "не удалось открыть для дополнения dir.txt: Это каталог");
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(FaultText(file.OpenAppend("missing.txt")),
            "не удалось открыть для дополнения missing.txt: Нет такого файла или каталога");
  EXPECT_FALSE(files.FileExists("missing.txt"));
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
  TextFile file(files);
  WriteRawFile("big.txt", "");
  ASSERT_FALSE(file.OpenAppend("big.txt"));
  file.Write(std::string(2000, 'x'));
  const std::string kept = FaultText(file.Close());
  WriteRawFile("report.txt", "");
  ASSERT_FALSE(file.OpenAppend("report.txt", IfUnfinished::kRemove));
  file.Write(std::string(10000, 'x'));
  const bool open_after_fault = file.IsOpen();
  const std::string removed = FaultText(file.Close());
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(kept, "не удалось записать big.txt: Файл слишком велик");
  EXPECT_TRUE(files.FileExists("big.txt"));  // kept: not opened to be removed unfinished
  EXPECT_EQ(removed, "не удалось записать в report.txt: Файл слишком велик");
  EXPECT_FALSE(open_after_fault);
  EXPECT_FALSE(files.LookAtName("report.txt").taken);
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
  for (const Case& c : cases) {
    TextFile file(files);
    EXPECT_EQ(FaultText(file.OpenAppend(c.name)), "не удалось открыть для дополнения " + c.name + ": " + c.reason);
    EXPECT_FALSE(file.IsOpen());
    const OpenedFile made = files.OpenOwnFile(c.name, OpenMode::kCreateNew);
    EXPECT_TRUE(made.name_taken) << c.name;
    EXPECT_FALSE(made.file) << c.name;
  }
  EXPECT_EQ(ReadFileBytes("target.txt"), "keep");
  EXPECT_FALSE(files.LookAtName("nowhere.txt").taken);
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
  for (const char* name : {"file.txt", "link.txt", "dangling.txt", "dir.txt"})
    EXPECT_TRUE(files.LookAtName(name).taken) << name;
  EXPECT_FALSE(files.LookAtName("missing.txt").taken);
  EXPECT_TRUE(files.FileExists("file.txt"));
  for (const char* name : {"link.txt", "dangling.txt", "dir.txt", "missing.txt"})
    EXPECT_FALSE(files.FileExists(name)) << name;
}

// A file with another name (a hard link put in its place, or made to it) is
// not the program's own: it is never written through.
TEST_F(TextFileTest, AFileWithOtherNamesIsNeverOpenedForWriting) {
  WriteRawFile("elsewhere.txt", "keep");
  ASSERT_EQ(link("elsewhere.txt", "report.txt"), 0);
  TextFile file(files);
  EXPECT_EQ(FaultText(file.OpenAppend("report.txt", IfUnfinished::kRemove)),
            std::string("не удалось открыть для дополнения report.txt: ") + kNotOwnFileReason);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(ReadFileBytes("elsewhere.txt"), "keep");
  EXPECT_TRUE(files.LookAtName("report.txt").taken);
  EXPECT_EQ(ReadFileBytes("report.txt"), "keep");
}

}  // namespace

}  // namespace radix
