// The file calls of platform/files.h that every system has alike.
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "testing/program_test.h"

namespace radix {

namespace {

using FilesTest = ProgramTest;

// A file of exactly the limit is read whole; one byte more is too large, and
// no more than the limit and one byte is read.
TEST_F(FilesTest, AWholeFileIsReadUpToItsLimit) {
  WriteRawFile("exact.txt", std::string(1000, 'a'));
  WriteRawFile("over.txt", std::string(5000, 'b'));
  for (const auto read : {&Files::ReadOwnFile, &Files::ReadInputFile}) {
    const WholeFile exact = (files.*read)("exact.txt", 1000);
    EXPECT_FALSE(exact.fault);
    EXPECT_FALSE(exact.too_large);
    EXPECT_EQ(exact.bytes, std::string(1000, 'a'));
    const WholeFile over = (files.*read)("over.txt", 1000);
    EXPECT_FALSE(over.fault);
    EXPECT_TRUE(over.too_large);
    EXPECT_EQ(over.bytes.size(), 1001u);
  }
  const WholeFile missing = files.ReadOwnFile("missing.txt", 10);
  ASSERT_TRUE(missing.fault);
  EXPECT_EQ(FileErrorText(*missing.fault), "не удалось открыть missing.txt: Нет такого файла или каталога");
}

#ifndef _WIN32
// An input file may be anything that reads: an endless device stops at the limit.
TEST_F(FilesTest, AnInputFileMayBeAPipeOrADeviceAndIsCutAtItsLimit) {
  const WholeFile zero = files.ReadInputFile("/dev/zero", 100000);
  EXPECT_TRUE(zero.too_large);
  EXPECT_EQ(zero.bytes.size(), 100001u);
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  std::thread writer([this] { WriteRawFile("fifo", "to-base 2 1\n"); });
  const WholeFile piped = files.ReadInputFile("fifo", 100);
  writer.join();
  EXPECT_FALSE(piped.too_large);
  EXPECT_EQ(piped.bytes, "to-base 2 1\n");
  const WholeFile own = files.ReadOwnFile("fifo", 100);  // the program's own files are regular files only
  ASSERT_TRUE(own.fault);
  EXPECT_EQ(own.fault->reason, "Это канал (FIFO), а не обычный файл");
}
#endif

TEST_F(FilesTest, FoldersAreMadeWithTheirParentsAndAFileInTheWayIsAFault) {
  EXPECT_FALSE(files.MakeDirectories("a/b/c"));
  EXPECT_TRUE(files.IsDirectory("a/b/c"));
  EXPECT_FALSE(files.MakeDirectories("a/b/c"));    // there already
  EXPECT_FALSE(files.MakeDirectories("a//b/d/"));  // doubled and trailing separators
  EXPECT_TRUE(files.IsDirectory("a/b/d"));
  WriteRawFile("file", "");
  EXPECT_TRUE(files.MakeDirectories("file/sub"));
  EXPECT_TRUE(files.MakeDirectories("file"));
  EXPECT_FALSE(files.IsDirectory("file"));
}

// A finished file takes its final name only when nothing stands under it.
TEST_F(FilesTest, ANewFileIsPutUnderANameOnlyWhenTheNameIsFree) {
  WriteRawFile("new.txt", "new");
  WriteRawFile("taken.txt", "old");
  const Placing refused = files.PlaceNewFile("new.txt", "taken.txt");
  EXPECT_TRUE(refused.name_taken);
  EXPECT_FALSE(refused.fault);
  EXPECT_EQ(ReadFileBytes("taken.txt"), "old");
  EXPECT_EQ(ReadFileBytes("new.txt"), "new");
  const Placing placed = files.PlaceNewFile("new.txt", "free.txt");
  EXPECT_FALSE(placed.name_taken);
  EXPECT_FALSE(placed.fault);
  EXPECT_EQ(ReadFileBytes("free.txt"), "new");
  EXPECT_FALSE(files.LookAtName("new.txt").taken);
  EXPECT_FALSE(files.MoveFileOver("free.txt", "taken.txt", "заменить"));
  EXPECT_EQ(ReadFileBytes("taken.txt"), "new");
  EXPECT_FALSE(files.LookAtName("free.txt").taken);
}

// tempfile.tmp: the first instance empties what a past run left; a later
// one keeps what a running one wrote; both append to the one file.
TEST_F(FilesTest, ASharedFileIsEmptiedOnlyByTheFirstInstanceThatOpensIt) {
  WriteRawFile("shared.tmp", "a past run's");
  OpenedSharedFile first = files.OpenSharedFile("shared.tmp");
  ASSERT_FALSE(first.fault);
  EXPECT_EQ(ReadFileBytes("shared.tmp"), "");
  EXPECT_FALSE(first.file->Append("one\r\n"));
  OpenedSharedFile second = files.OpenSharedFile("shared.tmp");
  ASSERT_FALSE(second.fault);
  EXPECT_FALSE(second.file->Append("two\r\n"));
  EXPECT_FALSE(first.file->Append("three\r\n"));
  EXPECT_EQ(ReadFileBytes("shared.tmp"), "one\r\ntwo\r\nthree\r\n");
}

// A file put in the place of the one opened at the start, or a hard link to
// it, is never written through.
TEST_F(FilesTest, ASharedFileIsWrittenOnlyWhileItIsTheOneOpenedAndHasOneName) {
  const std::string kNotOwn = std::string("не удалось открыть для дополнения shared.tmp: ") + kNotOwnFileReason;
  OpenedSharedFile shared = files.OpenSharedFile("shared.tmp");
  ASSERT_FALSE(shared.fault);
  ASSERT_EQ(link("shared.tmp", "other-name.tmp"), 0);
  FileFault fault = shared.file->Append("x");
  ASSERT_TRUE(fault);
  EXPECT_EQ(FileErrorText(*fault), kNotOwn);
#ifndef _WIN32  // Windows removes a name of a file that is open only once it is closed
  ASSERT_EQ(unlink("other-name.tmp"), 0);
  EXPECT_FALSE(shared.file->Append("mine\r\n"));

  WriteRawFile("outside.txt", "keep");
  ASSERT_EQ(unlink("shared.tmp"), 0);
  ASSERT_EQ(link("outside.txt", "shared.tmp"), 0);
  fault = shared.file->Append("x");
  ASSERT_TRUE(fault);
  EXPECT_EQ(FileErrorText(*fault), kNotOwn);
  ASSERT_EQ(unlink("shared.tmp"), 0);
  WriteRawFile("shared.tmp", "another file");
  fault = shared.file->Append("x");
  ASSERT_TRUE(fault);
  EXPECT_EQ(FileErrorText(*fault), kNotOwn);
  EXPECT_EQ(ReadFileBytes("outside.txt"), "keep");
  EXPECT_EQ(ReadFileBytes("shared.tmp"), "another file");
#endif
}

// A past run's file with another name is made anew, the other name keeping its bytes.
TEST_F(FilesTest, ASharedFileWithAnotherNameIsMadeAnewAtTheStart) {
  WriteRawFile("outside.txt", "keep");
  ASSERT_EQ(link("outside.txt", "shared.tmp"), 0);
  OpenedSharedFile shared = files.OpenSharedFile("shared.tmp");
  ASSERT_FALSE(shared.fault);
  EXPECT_FALSE(shared.file->Append("new\r\n"));
  EXPECT_EQ(ReadFileBytes("outside.txt"), "keep");
  EXPECT_EQ(ReadFileBytes("shared.tmp"), "new\r\n");
}

}  // namespace

}  // namespace radix
