#include "ui/reports.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/text_sink.h"
#include "platform/text_file.h"
#include "testing/session_test.h"

namespace radix {

namespace {

using ReportNumberingTest = SessionTest;

TEST_F(ReportNumberingTest, StartReportClearsTheScreenAndTakesTheNameAtOnce) {
  EXPECT_EQ(reports.CurrentName(), "");
  console.Write("old screen");
  TextFile report(files);
  EXPECT_TRUE(StartReport(session, report).started);
  EXPECT_EQ(ScreenRow(1), "");
  EXPECT_EQ(reports.CurrentName(), "output1.txt");
  EXPECT_TRUE(report.IsOpen());
  EXPECT_EQ(report.Name(), "output1.txt");
  EXPECT_EQ(ReadFileBytes("output1.txt"), "");
  report.Close();
  EXPECT_TRUE(StartReport(session, report).started);
  EXPECT_EQ(report.Name(), "output2.txt");
}

// Reports are never overwritten: every name that anything stands under is
// skipped, and a run never goes back below its previous report.
TEST_F(ReportNumberingTest, ReportsTakeTheNextNameThatNothingStandsUnder) {
  if (!LinksAreSeen()) GTEST_SKIP() << kLinksUnseen;
  WriteRawFile("output1.txt", "yesterday");
  ASSERT_EQ(symlink("nowhere.txt", "output2.txt"), 0);
  ASSERT_EQ(mkdir("output3.txt", 0755), 0);
  ASSERT_EQ(symlink("output1.txt", "output5.txt"), 0);
  EXPECT_EQ(reports.TakeNext(files).name, "output4.txt");
  EXPECT_EQ(reports.TakeNext(files).name, "output6.txt");
  ASSERT_EQ(unlink("output2.txt"), 0);  // a freed lower name is not gone back to
  EXPECT_EQ(reports.TakeNext(files).name, "output7.txt");
  EXPECT_EQ(ReadFileBytes("output1.txt"), "yesterday");
  EXPECT_FALSE(files.LookAtName("nowhere.txt").taken);

  ReportNumbering next_run;  // starts from the lowest free name
  EXPECT_EQ(next_run.TakeNext(files).name, "output2.txt");
}

TEST_F(ReportNumberingTest, NumbersGoOnPastNinetyNineOverSeveralRuns) {
  for (int n = 1; n <= 120; ++n) WriteRawFile("output" + std::to_string(n) + ".txt", "");
  EXPECT_EQ(reports.TakeNext(files).name, "output121.txt");
}

TEST_F(ReportNumberingTest, TheHundredthReportOfARunIsRefusedOnItsScreenNamingTheNextFile) {
  WriteRawFile("output50.txt", "earlier run");
  for (int n = 1; n <= 99; ++n) EXPECT_TRUE(reports.TakeNext(files).made);
  EXPECT_EQ(reports.CurrentName(), "output100.txt");  // output50.txt was skipped
  WriteRawFile("output101.txt", "earlier run");
  console.Write("old screen");
  console.AddKeys({Key::Extended, Key::F1, 'x'});
  TextFile report(files);
  EXPECT_FALSE(StartReport(session, report).started);
  EXPECT_FALSE(report.IsOpen());
  EXPECT_EQ(ScreenRow(1), "ОШИБКА, проведено более 99 расчётов. Я не могу создать файл output102.txt.");
  EXPECT_EQ(ScreenRow(2), "Пожалуйста, выйдите из программы и перепишите данные из первых 99 файлов, а");
  EXPECT_EQ(ScreenRow(3), "потом запустите программу снова.");
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(ColorAt(1, row), settings.error_color);
  EXPECT_EQ(console.KeysLeft(), 1u);  // one key press, its two codes
  EXPECT_FALSE(files.LookAtName("output102.txt").taken);
  EXPECT_EQ(reports.CurrentName(), "output100.txt");
}

TEST_F(ReportNumberingTest, TheScratchFileIsMadeEmptyAndTakesTheSinksLines) {
  WriteRawFile(kScratchFileName, "last run");
  scratch = ScratchFile();  // as the next run's start-up finds it
  ASSERT_FALSE(scratch.Open(files));
  EXPECT_EQ(ReadFileBytes(kScratchFileName), "");
  StringSink steps;
  steps.WriteLine("1 2");
  steps.Write("3");
  steps.WriteLine();
  steps.Write("unended");
  EXPECT_FALSE(scratch.Append(steps));
  EXPECT_FALSE(scratch.Append(steps));
  EXPECT_EQ(ReadFileBytes(kScratchFileName), "1 2\r\n3\r\n1 2\r\n3\r\n");
}

}  // namespace

}  // namespace radix
