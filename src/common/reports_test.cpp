/*
 * Checks how reports get their names, what is shown when an operation ends, and how the key
 * pressed then picks the next menu step. The tests work on real files in the working directory and
 * on a console whose key presses are queued beforehand and whose screen can be read back.
 * ReportCounter carries the number of the last report from one call to the next, and
 * SelectionQueue carries the chosen step. Run gives -1 when the code under test returns normally,
 * and the exit code when it ends the program.
 */
#include "common/reports.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/code_pages.h"
#include "platform/text_file.h"
#include "settings/settings.h"
#include "shell/selection_queue.h"
#include "testing/program_test.h"

namespace {

using ReportsTest = ProgramTest;

// Colours expected on the screen as long as a test leaves Settings alone, which holds for the
// tests here.
constexpr int kMain = 10, kError = 4, kInfo = 13;

TEST_F(ReportsTest, NextReportNameClearsTheScreenAndTakesTheNameAtOnce) {
  console.Write("old screen");
  EXPECT_EQ(NextReportName(), "output1.txt");
  EXPECT_EQ(ScreenRow(1), "");
  EXPECT_EQ(ReportCounter, 1);
  EXPECT_TRUE(FileExists("output1.txt"));
  EXPECT_EQ(ReadFileBytes("output1.txt"), "");
  EXPECT_EQ(NextReportName(), "output2.txt");
  EXPECT_EQ(ReportCounter, 2);
}

// Reports are never overwritten: every name that anything stands under is
// skipped, and a run never goes back below its previous report.
TEST_F(ReportsTest, ReportsTakeTheNextNameThatNothingStandsUnder) {
  // The case needs a file system on which a symbolic link counts as a taken name, so it is skipped
  // elsewhere.
  if (!LinksAreSeen()) GTEST_SKIP() << kLinksUnseen;
  WriteRawFile("output1.txt", "yesterday");
  // This link points at nothing. A check that follows links would call the name free, and creating
  // the report would then make nowhere.txt, which is ruled out below.
  ASSERT_EQ(symlink("nowhere.txt", "output2.txt"), 0);
  ASSERT_EQ(mkdir("output3.txt", 0755), 0);
  ASSERT_EQ(symlink("output1.txt", "output5.txt"), 0);
  // Names 1 to 3 are held by a file, a dangling link and a directory, so 4 comes first. Name 5 is
  // a link to output1.txt, so 6 follows.
  EXPECT_EQ(NextReportName(), "output4.txt");
  EXPECT_EQ(NextReportName(), "output6.txt");
  ASSERT_EQ(unlink("output2.txt"), 0);  // a freed lower name is not gone back to
  EXPECT_EQ(NextReportName(), "output7.txt");
  EXPECT_EQ(ReadFileBytes("output1.txt"), "yesterday");
  EXPECT_FALSE(NameTaken("nowhere.txt"));

  // With the counter at 0 the search begins at 1 again: output1.txt still stands, while
  // output2.txt was freed above.
  ReportCounter = 0;  // the next run starts from the lowest free name
  EXPECT_EQ(NextReportName(), "output2.txt");
}

TEST_F(ReportsTest, NumbersGoOnPastNinetyNineOverSeveralRuns) {
  // The files come from earlier runs and do not count towards the limit of 99 reports, which
  // applies to a single run.
  for (int n = 1; n <= 120; ++n) WriteRawFile("output" + std::to_string(n) + ".txt", "");
  EXPECT_EQ(NextReportName(), "output121.txt");
}

TEST_F(ReportsTest, TheHundredthReportOfARunEndsTheProgramNamingTheNextFile) {
  WriteRawFile("output50.txt", "earlier run");
  // The 99 calls take names 1 to 49 and 51 to 100, so the counter is one ahead of the number of
  // reports made.
  for (int n = 1; n <= 99; ++n) NextReportName();
  EXPECT_EQ(ReportCounter, 100);  // output50.txt was skipped
  // Takes the name that would come next, so the message has to name output102.txt, the first free
  // one, and not simply the counter plus one.
  WriteRawFile("output101.txt", "earlier run");
  console.Write("old screen");
  // An extended key arrives as two codes. The wait after the message must take both, leaving only
  // the 'x'.
  console.AddKeys({Key::Extended, Key::F1, 'x'});
  EXPECT_EQ(Run([] { NextReportName(); }), 0);
  EXPECT_EQ(ScreenRow(1), "ОШИБКА, проведено более 99 рассчётов. Я не могу создать файл output102.txt.");
  EXPECT_EQ(ScreenRow(2), "Пожалуйста, выйдите из программы и перепишите данные из первых 99 файлов, а");
  EXPECT_EQ(ScreenRow(3), "потом запустите программу снова.");
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(ColorAt(1, row), kError);
  EXPECT_EQ(console.KeysLeft(), 1u);  // one key press, its two codes
  EXPECT_FALSE(NameTaken("output102.txt"));
}

TEST_F(ReportsTest, DivisionByZeroWritesBelowTheScreenAndEnds) {
  // Text already on the screen must survive, since the message is written below it without
  // clearing.
  console.WriteLine("5 / 0");
  console.AddKeys({'x'});
  EXPECT_EQ(Run(ShowDivisionByZero), 0);
  EXPECT_EQ(ScreenRow(1), "5 / 0");
  EXPECT_EQ(ScreenRow(2), "ОШИБКА, произведена попытка деления на 0. Так вот, на 0 делить НЕЛЬЗЯ!!!");
  EXPECT_EQ(ColorAt(1, 2), kError);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(ReportsTest, WriteRepeatedWritesTheCharacterCountTimes) {
  TextFile file;
  file.Create("output1.txt");
  file.Write("a");
  // A count of 0 must write nothing. With the next two calls the file holds 1 + 3 + 255 = 259
  // characters, and no line ends are added.
  WriteRepeated(file, 0, '-');
  WriteRepeated(file, 3, ' ');
  WriteRepeated(file, 255, '-');
  file.Close();
  EXPECT_EQ(ReadFileBytes("output1.txt"), "a   " + std::string(255, '-'));
}

TEST_F(ReportsTest, ShowCompletionTakesThreeLines) {
  // Indexed directly by kind. The loop starts at 1, so the entry at 0 is never used.
  const char* words[] = {"", "перевести ещё число", "сложить ещё два числа", "перемножить ещё два числа",
                         "поделить ещё два числа", "закодировать ещё текст", ""};
  for (uint8_t kind = 1; kind <= 6; ++kind) {
    console.Clear();
    console.WriteLine("operation");
    ShowCompletion("output7.txt", kind);
    EXPECT_EQ(ScreenRow(2), "Операция выполнена успешно, результат - файл output7.txt");
    EXPECT_EQ(ScreenRow(3), std::string("Нажми Enter, чтобы ") + words[kind] + ", Esc для выхода или другую");
    EXPECT_EQ(ScreenRow(4), "клавишу, чтобы продолжить");
    EXPECT_EQ(ColorAt(1, 2), kMain);
    // The text before the file name is 45 characters long, so column 46 is where the name starts
    // and the colour changes.
    EXPECT_EQ(ColorAt(46, 2), kInfo);
    EXPECT_EQ(ColorAt(1, 3), kMain);
    EXPECT_EQ(ColorAt(1, 4), kMain);
    EXPECT_EQ(console.Screen().Color(), kMain);
  }
}

TEST_F(ReportsTest, ReportMismatchWritesBothAndLeavesTheKeyForTheNextStep) {
  const std::vector<std::string> lines = {
      "ОШИБКА, полученный результат не совпал с результатом операции в",
      "десятичной системе. Пожалуйста, сообщите мне об этом, указав, какие",
      "использовались операции, числа и прочие параметры."};
  TextFile report;
  report.Create("output1.txt");
  report.WriteLine(FileText("сумма: 10"));
  // The key is queued before the mismatch is reported, to prove that ReportMismatch does not wait
  // for one. ChooseNextStep then reads the same Esc and turns it into "7/".
  console.AddKeys({Key::Esc});
  // The report must still be open here, because the three lines are added to it after the text
  // already written.
  ReportMismatch(report);
  report.Close();
  EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines({"сумма: 10", lines[0], lines[1], lines[2]}));
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(ScreenRow(row), lines[row - 1]);
    EXPECT_EQ(ColorAt(1, row), kError);
  }
  EXPECT_EQ(console.Screen().Color(), kMain);
  EXPECT_EQ(console.KeysLeft(), 1u);
  ChooseNextStep("2/1/", "2/");
  EXPECT_EQ(SelectionQueue, "7/");
}

TEST_F(ReportsTest, ChooseNextStepSetsTheQueueByTheKey) {
  struct Case {
    std::vector<int> keys;
    const char* expected;
  } cases[] = {
      {{Key::Enter}, "1/2/"},
      {{Key::Esc}, "7/"},
      {{'x'}, "1/"},
      {{' '}, "1/"},
      {{Key::Extended, Key::Esc}, "1/"},  // an extended key whose scan code is the Esc code
      {{Key::Extended, Key::Up}, "1/"},
  };
  for (const Case& c : cases) {
    // A fresh console for each case, so a code left unread by one case cannot be taken by the
    // next.
    TestConsole keys;
    for (int key : c.keys) keys.AddKeys({key});
    SetConsole(&keys);
    // No case expects this value, so a queue left unchanged would show up as a failure.
    SelectionQueue = "9/9/";
    EXPECT_EQ(Run([] { ChooseNextStep("1/2/", "1/"); }), -1);
    EXPECT_EQ(SelectionQueue, c.expected);
    EXPECT_EQ(keys.KeysLeft(), 0u);
  }
  // The consoles of the loop no longer exist, so the fixture's own console has to be put back.
  SetConsole(&console);
}

}  // namespace
