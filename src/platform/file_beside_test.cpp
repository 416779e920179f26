#include "platform/file_beside.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <string>

#include "platform/files.h"
#include "testing/program_test.h"

namespace radix {

namespace {

using FileBesideTest = ProgramTest;

TEST_F(FileBesideTest, ANewFileTakesTheNameWholeOrLeavesNothing) {
  WriteRawFile("a.txt.new", "another writer's");
  EXPECT_EQ(WriteFileBeside(files, "a.txt", "one", Placement::kKeepExisting, false, "заменить").written,
            Written::kDone);
  EXPECT_EQ(ReadFileBytes("a.txt"), "one");
  EXPECT_EQ(ReadFileBytes("a.txt.new"), "another writer's");
  EXPECT_FALSE(files.LookAtName("a.txt.new1").taken);

  EXPECT_EQ(WriteFileBeside(files, "a.txt", "two", Placement::kKeepExisting, false, "заменить").written,
            Written::kNameTaken);
  EXPECT_EQ(ReadFileBytes("a.txt"), "one");
  EXPECT_FALSE(files.LookAtName("a.txt.new1").taken);

  EXPECT_EQ(WriteFileBeside(files, "a.txt", "three", Placement::kReplace, true, "заменить").written, Written::kDone);
  EXPECT_EQ(ReadFileBytes("a.txt"), "three");
  EXPECT_FALSE(files.LookAtName("a.txt.new1").taken);

  const WriteOutcome missing_folder =
      WriteFileBeside(files, "no/b.txt", "x", Placement::kKeepExisting, false, "заменить");
  EXPECT_EQ(missing_folder.written, Written::kFailed);
  ASSERT_TRUE(missing_folder.fault);
  EXPECT_EQ(FileErrorText(*missing_folder.fault), "не удалось создать no/b.txt.new: Нет такого файла или каталога");
}

#ifndef _WIN32
// Past the file-size limit (as on a full disk) the new file is removed and
// the old one stays.
TEST_F(FileBesideTest, AFileThatCannotBeWrittenWholeIsRemoved) {
  WriteRawFile("a.txt", "old");
  struct rlimit old_limit {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  struct rlimit limit = old_limit;
  limit.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  const std::string big(100000, 'x');
  const WriteOutcome kept = WriteFileBeside(files, "a.txt", big, Placement::kReplace, false, "заменить");
  const WriteOutcome fresh = WriteFileBeside(files, "b.txt", big, Placement::kKeepExisting, true, "заменить");
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  for (const WriteOutcome& outcome : {kept, fresh}) {
    EXPECT_EQ(outcome.written, Written::kFailed);
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(outcome.fault->reason, "Файл слишком велик");
  }
  EXPECT_EQ(ReadFileBytes("a.txt"), "old");
  for (const char* name : {"a.txt.new", "b.txt", "b.txt.new"}) EXPECT_FALSE(files.LookAtName(name).taken) << name;
}
#endif

}  // namespace

}  // namespace radix
