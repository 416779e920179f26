#include "ui/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/text_file.h"
#include "testing/program_test.h"

namespace radix {

namespace {

class SettingsFileTest : public ProgramTest {
 protected:
  // As the menus take them: a file fault ends the program.
  std::function<void()> load = [this] {
    if (const SettingsRead read = LoadSettings(console, files); read.fault) EndWithFileError(*read.fault);
  };
  std::function<void()> save = [this] {
    if (const FileFault fault = SaveSettings(files, {5, 6, 7, 8})) EndWithFileError(*fault);
  };
};

TEST_F(SettingsFileTest, SaveWritesFourLinesInWindowsCodePage) {
  EXPECT_FALSE(SaveSettings(files, {14, 12, 11, 5}));
  EXPECT_EQ(ReadFileBytes("config.ini"), ConfigText(14, 12, 11, 5));
}

TEST_F(SettingsFileTest, RoundTrip) {
  EXPECT_FALSE(SaveSettings(files, {1, 2, 3, 8}));
  const SettingsRecord read = LoadSettings(console, files).settings;
  EXPECT_EQ(read.main_color, 1);
  EXPECT_EQ(read.error_color, 2);
  EXPECT_EQ(read.info_color, 3);
  EXPECT_EQ(read.precision, 8);
}

TEST_F(SettingsFileTest, MissingFileIsWrittenWithDefaultsAndReported) {
  console.AddKeys({'x'});
  SettingsRecord read = {1, 1, 1, 1};
  EXPECT_EQ(Run([&] { read = LoadSettings(console, files).settings; }), -1);
  EXPECT_EQ(ReadFileBytes("config.ini"), ConfigText(10, 4, 13, 3));
  EXPECT_EQ(ScreenRow(1), "Файл настроек config.ini не найден: взяты настройки по умолчанию и сохранены.");
  EXPECT_EQ(ScreenRow(2), "Нажмите любую клавишу");
  EXPECT_EQ(ScreenRow(3), "");
  // A notice, not an error: all of it in the main colour.
  for (int column : {1, 40, 77}) EXPECT_EQ(ColorAt(column, 1), 10) << column;
  for (int column : {1, 21}) EXPECT_EQ(ColorAt(column, 2), 10) << column;
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(read.precision, 3);
}

TEST_F(SettingsFileTest, ReadsValuesByEqualsSignsAlone) {
  struct Case {
    std::string file;
    SettingsRecord expected;
  } cases[] = {
      {"a= 1\r\nb= 2\r\nc= 3\r\nd= 4\r\n", {1, 2, 3, 4}},
      {"x=12\r\nb= 2\r\nc= 3\r\nd= 4\r\n", {2, 2, 3, 4}},     // the character after "=" is skipped
      {"x= 266\r\nb= 2\r\nc= 3\r\nd= 4\r\n", {10, 2, 3, 4}},  // low eight bits
      {"a= 1 junk\r\nb= 2\r\nc= 3\r\nd= 4\r\ne= 9\r\nmore\r\n", {1, 2, 3, 4}},
      {"a= 1\nb= 2\nc= 3\nd= 4", {1, 2, 3, 4}},  // LF ends, no end of the last line
      {"a= 7\r\nb= 5\r\n", {7, 5, 13, 3}},       // ends early: defaults for the rest
      {"", {10, 4, 13, 3}},
      {"a= $F\r\nb= -1\r\nc= +3\r\nd= 2\r\n", {15, 255, 3, 2}},
      {"a= 9223372036854775807\r\nb= -$8000000000000000\r\n", {255, 0, 13, 3}},  // the largest whole numbers
  };
  for (const Case& c : cases) {
    WriteRawFile("config.ini", c.file);
    SettingsRecord read = {0, 0, 0, 0};
    EXPECT_EQ(Run([&] { read = LoadSettings(console, files).settings; }), -1) << c.file;
    EXPECT_EQ(read.main_color, c.expected.main_color) << c.file;
    EXPECT_EQ(read.error_color, c.expected.error_color) << c.file;
    EXPECT_EQ(read.info_color, c.expected.info_color) << c.file;
    EXPECT_EQ(read.precision, c.expected.precision) << c.file;
  }
}

TEST_F(SettingsFileTest, ADamagedFileEndsTheProgramNamingTheLineAtFault) {
  const std::string kCure = ". Удалите config.ini, и программа вернёт настройки по умолчанию";
  struct Case {
    std::string file;
    int line;
  } cases[] = {
      {"a= ten\r\nb= 2\r\nc= 3\r\nd= 4\r\n", 1},
      {"a= 1\r\nb= 2\r\nc= 3x\r\nd= 4\r\n", 3},
      {"a= 1\nb= 2\rc= 3\r\n\r\nd=\r\n\r\n  x\r\n", 7},  // every kind of line end counts
      {"a= 1\r\nb= 2\r\nc= 3\r\nd= ", 4},                // the file ends where the value should be
      {"a= 1\r\nb= 2\r\nc= 3\r\nd=\r\n\r\n", 4},
      {"a= 1\xFF\r\nb= 2\r\nc= 3\r\nd= 4\r\n", 1},  // the byte 0xFF, "я" in CP1251, is no digit
  };
  for (const Case& c : cases) {
    WriteRawFile("config.ini", c.file);
    EXPECT_EQ(Run(load), 2) << c.file;
    EXPECT_EQ(exit_message,
              "radix: файл config.ini повреждён: в строке " + std::to_string(c.line) + " стоит не целое число" + kCure);
  }
  // Whole numbers past 64 bits are told apart from what is no number.
  const Case kTooLarge[] = {
      {"a= 9223372036854775808\r\n", 1},
      {"a= 1\r\nb= -$8000000000000001\r\n", 2},
      {"a= 1\r\nb= 2\r\nc= +$FFFFFFFFFFFFFFFFF\r\n", 3},
  };
  for (const Case& c : kTooLarge) {
    WriteRawFile("config.ini", c.file);
    EXPECT_EQ(Run(load), 2) << c.file;
    EXPECT_EQ(exit_message, "radix: файл config.ini повреждён: в строке " + std::to_string(c.line) +
                                " стоит слишком большое число" + kCure);
  }
  const std::string config = ConfigText(1, 2, 3, 4);
  WriteRawFile("config.ini", config + std::string(64 * 1024 - config.size(), ' '));  // 64 KiB exactly
  EXPECT_EQ(Run(load), -1) << exit_message;
  WriteRawFile("config.ini", config + std::string(64 * 1024, ' '));
  EXPECT_EQ(Run(load), 2);
  EXPECT_EQ(exit_message, "radix: файл config.ini повреждён: он больше 64 КиБ" + kCure);
}

// A link, a directory, a FIFO or a device as config.ini ends the program
// without writing anything; a link to /dev/zero is no longer read for ever.
TEST_F(SettingsFileTest, OnlyARegularFileIsReadOrReplaced) {
  if (!LinksAreSeen()) GTEST_SKIP() << kLinksUnseen;
  WriteRawFile("elsewhere.ini", "a= 1\r\n");
  struct Case {
    std::function<int()> make;
    std::string reason;
  } cases[] = {
      {[] { return symlink("/dev/zero", "config.ini"); }, "Это символическая ссылка, а не обычный файл"},
      {[] { return symlink("elsewhere.ini", "config.ini"); }, "Это символическая ссылка, а не обычный файл"},
      {[] { return symlink("missing.ini", "config.ini"); }, "Это символическая ссылка, а не обычный файл"},
      {[] { return mkdir("config.ini", 0755); }, "Это каталог"},
#ifndef _WIN32
      {[] { return mkfifo("config.ini", 0644); }, "Это канал (FIFO), а не обычный файл"},
#endif
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.make(), 0);
    EXPECT_EQ(Run(load), 2);
    EXPECT_EQ(exit_message, "radix: не удалось открыть config.ini: " + c.reason);
    EXPECT_EQ(Run(save), 2);
    EXPECT_EQ(exit_message, "radix: не удалось заменить config.ini: " + c.reason);
    EXPECT_FALSE(files.LookAtName("config.ini.new").taken);
    EXPECT_FALSE(files.LookAtName("missing.ini").taken);
    EXPECT_EQ(ReadFileBytes("elsewhere.ini"), "a= 1\r\n");
    std::filesystem::remove("config.ini");
  }
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// The settings are written to a new file of the writer's own beside
// config.ini, which is renamed over it. Whatever stands under the names beside
// it (another instance's file, a link) is left alone.
TEST_F(SettingsFileTest, SavingReplacesTheFileWholeThroughANameOfItsOwn) {
  WriteRawFile("config.ini", ConfigText(1, 2, 3, 4));
  ASSERT_EQ(link("config.ini", "copy.ini"), 0);
  WriteRawFile("config.ini.new", "another writer's");
  WriteRawFile("elsewhere.ini", "keep");
  const bool links = LinksAreSeen();
  if (links) {
    ASSERT_EQ(symlink("elsewhere.ini", "config.ini.new1"), 0);
  }
  EXPECT_FALSE(SaveSettings(files, {5, 6, 7, 8}));
  EXPECT_EQ(ReadFileBytes("config.ini"), ConfigText(5, 6, 7, 8));
  EXPECT_EQ(ReadFileBytes("copy.ini"), ConfigText(1, 2, 3, 4));  // the old file itself is untouched
  EXPECT_EQ(ReadFileBytes("config.ini.new"), "another writer's");
  EXPECT_EQ(ReadFileBytes("elsewhere.ini"), "keep");
  EXPECT_EQ(files.LookAtName("config.ini.new1").taken, links);
  EXPECT_FALSE(files.LookAtName("config.ini.new2").taken);
}

TEST(EffectivePrecision, AboveEightWorksAsEight) {
  EXPECT_EQ(EffectivePrecision({1, 2, 3, 200}), 8);
  EXPECT_EQ(EffectivePrecision({1, 2, 3, 5}), 5);
}

}  // namespace

}  // namespace radix
