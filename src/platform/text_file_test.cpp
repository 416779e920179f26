#include "platform/text_file.h"

#include <sys/stat.h>

#include "testing/program_test.h"

namespace {

using TextFileTest = ProgramTest;

TEST_F(TextFileTest, WritesLinesWithCrLfAndAppends) {
  TextFile file;
  file.Create("a.txt");
  file.WriteLine("one");
  file.WriteLine();
  file.Write("");
  file.Close();
  file.OpenAppend("a.txt");
  file.WriteLine("two");
  file.Close();
  EXPECT_EQ(ReadFileBytes("a.txt"), "one\r\n\r\ntwo\r\n");
}

TEST_F(TextFileTest, ReadsLinesOfEveryEndingAndCutsLongOnes) {
  WriteRawFile("b.txt", "one\r\ntwo\nthree\r" + std::string(300, 'x') + "\r\nlast");
  TextFile file;
  file.OpenRead("b.txt");
  EXPECT_EQ(file.ReadLine(), "one");
  EXPECT_EQ(file.ReadLine(), "two");
  EXPECT_EQ(file.ReadLine(), "three");
  EXPECT_EQ(file.ReadLine(), std::string(255, 'x'));
  EXPECT_EQ(file.ReadLine(), "last");
  EXPECT_TRUE(file.AtEnd());
  file.Close();
}

TEST_F(TextFileTest, ReadsWholeNumbersAcrossLineEnds) {
  WriteRawFile("c.txt", "  12\r\n\r\n -$1F rest");
  TextFile file;
  file.OpenRead("c.txt");
  EXPECT_EQ(file.ReadWholeNumber(), 12);
  EXPECT_EQ(file.ReadWholeNumber(), -31);
  EXPECT_EQ(Run([&] { file.ReadWholeNumber(); }), 2);
  EXPECT_EQ(exit_message, "radix: не удалось прочитать число из c.txt: неверные данные");
}

TEST_F(TextFileTest, FailuresEndThroughTheFatalPathNamingFileAndReason) {
  ASSERT_EQ(mkdir("dir.txt", 0755), 0);
  EXPECT_FALSE(FileExists("dir.txt"));
  EXPECT_FALSE(FileExists("missing.txt"));
  TextFile file;
  EXPECT_EQ(Run([&] { file.OpenRead("dir.txt"); }), 2);
  EXPECT_EQ(exit_message, "radix: не удалось открыть dir.txt: Это каталог");
  EXPECT_EQ(Run([&] { file.OpenRead("missing.txt"); }), 2);
  EXPECT_EQ(exit_message, "radix: не удалось открыть missing.txt: Нет такого файла или каталога");
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(Run([&] { file.OpenAppend("missing.txt"); }), 2);
  EXPECT_EQ(exit_message,
            "radix: не удалось открыть для дополнения missing.txt: Нет такого файла или каталога");
  EXPECT_FALSE(FileExists("missing.txt"));
}

TEST_F(TextFileTest, AFullDiskIsNoticedWhenTheFileIsClosed) {
  TextFile file;
  file.OpenAppend("/dev/full");
  file.WriteLine("lost");
  EXPECT_EQ(Run([&] { file.Close(); }), 2);
  EXPECT_EQ(exit_message, "radix: не удалось записать /dev/full: На устройстве не осталось свободного места");
}

}  // namespace
