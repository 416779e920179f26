#include "settings/settings.h"

#include <sys/stat.h>

#include "testing/program_test.h"

namespace {

using SettingsStoreTest = ProgramTest;

TEST_F(SettingsStoreTest, SaveWritesFourLinesInWindowsCodePage) {
  Settings = {14, 12, 11, 5};
  SaveSettings();
  EXPECT_EQ(ReadFileBytes("config.ini"), ConfigText(14, 12, 11, 5));
}

TEST_F(SettingsStoreTest, RoundTrip) {
  Settings = {1, 2, 3, 8};
  SaveSettings();
  SetDefaultSettings();
  LoadSettings();
  EXPECT_EQ(Settings.MainColor, 1);
  EXPECT_EQ(Settings.ErrorColor, 2);
  EXPECT_EQ(Settings.InfoColor, 3);
  EXPECT_EQ(Settings.Precision, 8);
}

TEST_F(SettingsStoreTest, MissingFileIsWrittenWithDefaultsAndReported) {
  Settings = {1, 1, 1, 1};
  console.AddKeys({'x'});
  EXPECT_EQ(Run(LoadSettings), -1);
  EXPECT_EQ(ReadFileBytes("config.ini"), ConfigText(10, 4, 13, 3));
  EXPECT_EQ(ScreenRow(1), "Загрузка настроек...");
  EXPECT_EQ(ScreenRow(2), "ОШИБКА, не найден файл config.ini. Настройки сброшены на");
  EXPECT_EQ(ScreenRow(3), "принятые по умолчанию, файл перезаписан");
  EXPECT_EQ(ColorAt(1, 1), 10);
  EXPECT_EQ(ColorAt(1, 2), 4);
  EXPECT_EQ(ColorAt(1, 3), 4);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(Settings.Precision, 3);
}

TEST_F(SettingsStoreTest, ReadsValuesByEqualsSignsAlone) {
  struct Case {
    std::string file;
    SettingsRecord expected;
  } cases[] = {
      {"a= 1\r\nb= 2\r\nc= 3\r\nd= 4\r\n", {1, 2, 3, 4}},
      {"x=12\r\nb= 2\r\nc= 3\r\nd= 4\r\n", {2, 2, 3, 4}},      // the character after "=" is skipped
      {"x= 266\r\nb= 2\r\nc= 3\r\nd= 4\r\n", {10, 2, 3, 4}},   // low eight bits
      {"a= 1 junk\r\nb= 2\r\nc= 3\r\nd= 4\r\ne= 9\r\nmore\r\n", {1, 2, 3, 4}},
      {"a= 1\nb= 2\nc= 3\nd= 4", {1, 2, 3, 4}},                // LF ends, no end of the last line
      {"a= 7\r\nb= 5\r\n", {7, 5, 13, 3}},                     // ends early: defaults for the rest
      {"", {10, 4, 13, 3}},
      {"a= $F\r\nb= -1\r\nc= +3\r\nd= 2\r\n", {15, 255, 3, 2}},
  };
  for (const Case& c : cases) {
    WriteRawFile("config.ini", c.file);
    Settings = {0, 0, 0, 0};
    EXPECT_EQ(Run(LoadSettings), -1) << c.file;
    EXPECT_EQ(Settings.MainColor, c.expected.MainColor) << c.file;
    EXPECT_EQ(Settings.ErrorColor, c.expected.ErrorColor) << c.file;
    EXPECT_EQ(Settings.InfoColor, c.expected.InfoColor) << c.file;
    EXPECT_EQ(Settings.Precision, c.expected.Precision) << c.file;
  }
}

TEST_F(SettingsStoreTest, ValueThatIsNotANumberEndsThroughTheFatalPath) {
  WriteRawFile("config.ini", "a= ten\r\nb= 2\r\nc= 3\r\nd= 4\r\n");
  EXPECT_EQ(Run(LoadSettings), 2);
  EXPECT_NE(exit_message.find("config.ini"), std::string::npos);
}

TEST_F(SettingsStoreTest, DirectoryNamedConfigIniEndsThroughTheFatalPath) {
  ASSERT_EQ(mkdir("config.ini", 0755), 0);
  console.AddKeys({'x'});
  EXPECT_EQ(Run(LoadSettings), 2);
  EXPECT_EQ(exit_message, "radix: не удалось создать config.ini: Это каталог");
}

TEST(EffectivePrecision, AboveEightWorksAsEight) {
  Settings.Precision = 200;
  EXPECT_EQ(EffectivePrecision(), 8);
  Settings.Precision = 5;
  EXPECT_EQ(EffectivePrecision(), 5);
}

}  // namespace
