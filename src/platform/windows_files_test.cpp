// The file rules of radix.exe where they differ from Linux's: UTF-16 names,
// devices and directories, replacing a file in one step.
#include <windows.h>

#include <string>

#include "platform/files.h"
#include "platform/text_file.h"
#include "platform/windows_text.h"
#include "testing/program_test.h"

namespace radix {

namespace {

using WindowsFilesTest = ProgramTest;

TEST_F(WindowsFilesTest, NamesAreUtf8AndReachWindowsAsTheirCharacters) {
  const std::string name = "отчёт.txt";
  OpenedFile made = files.OpenOwnFile(name, OpenMode::kCreateNew);
  ASSERT_TRUE(made.file);
  EXPECT_FALSE(made.file->Close());
  TextFile file(files);
  ASSERT_FALSE(file.OpenAppend(name));
  file.WriteLine("строка");
  EXPECT_FALSE(file.Close());
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(L"\u043e\u0442\u0447\u0451\u0442.txt", &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  FindClose(search);
  EXPECT_TRUE(files.FileExists(name));
  EXPECT_EQ(files.ReadOwnFile(name, 100).bytes, "строка\r\n");  // UTF-8 and CR LF, as written
  EXPECT_EQ(Utf8FromWide(WideFromUtf8(name)), name);
}

// A directory (which Windows opens with "access denied") and a device are
// named for what they are, by every way of opening.
TEST_F(WindowsFilesTest, DirectoriesAndDevicesAreRefusedByName) {
  ASSERT_TRUE(CreateDirectoryW(L"dir.txt", nullptr));
  struct Case {
    std::string name;
    std::string reason;
  } cases[] = {{"dir.txt", "Это каталог"}, {"NUL", "Это устройство, а не обычный файл"}};
  for (const Case& c : cases) {
    const WholeFile read = files.ReadOwnFile(c.name, 100);
    ASSERT_TRUE(read.fault) << c.name;
    EXPECT_EQ(FileErrorText(*read.fault), "не удалось открыть " + c.name + ": " + c.reason);
    TextFile file(files);
    const FileFault opening = file.OpenAppend(c.name);
    ASSERT_TRUE(opening) << c.name;
    EXPECT_EQ(FileErrorText(*opening), "не удалось открыть для дополнения " + c.name + ": " + c.reason);
    EXPECT_TRUE(files.OpenOwnFile(c.name, OpenMode::kCreateNew).name_taken) << c.name;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(files.FileExists(c.name));
  }
  EXPECT_TRUE(files.LookAtName("dir.txt").taken);
  EXPECT_FALSE(files.LookAtName("missing.txt").taken);
  const WholeFile missing = files.ReadOwnFile("missing.txt", 100);
  ASSERT_TRUE(missing.fault);
  EXPECT_EQ(FileErrorText(*missing.fault), "не удалось открыть missing.txt: Нет такого файла или каталога");
}

TEST_F(WindowsFilesTest, AFileIsReplacedWholeInOneStep) {
  WriteRawFile("config.ini", "old");
  WriteRawFile("config.ini.new", "new");
  EXPECT_FALSE(files.MoveFileOver("config.ini.new", "config.ini", "заменить"));
  EXPECT_EQ(ReadFileBytes("config.ini"), "new");
  EXPECT_FALSE(files.LookAtName("config.ini.new").taken);

  ASSERT_TRUE(CreateDirectoryW(L"taken", nullptr));
  WriteRawFile("taken.new", "new");
  const FileFault fault = files.MoveFileOver("taken.new", "taken", "заменить");
  ASSERT_TRUE(fault);
  EXPECT_EQ(FileErrorText(*fault), "не удалось заменить taken: Отказано в доступе");
}

}  // namespace

}  // namespace radix
