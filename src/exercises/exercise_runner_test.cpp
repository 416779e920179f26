#include "exercises/exercise_runner.h"

#include <map>
#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "platform/text_file.h"
#include "testing/exercise_test.h"
#include "testing/fake_files.h"
#include "ui/reports.h"

namespace radix {

namespace {

using ExerciseRunnerTest = ExerciseTest;

// Esc at any prompt leaves the exercise as if it had never started: no
// report, nothing in tempfile.tmp, the sub-menu next, the same number again.
TEST_F(ExerciseRunnerTest, EscAtAnyPromptLeavesNothingBehind) {
  const struct {
    int menu;
    int item;
    std::vector<std::string> lines;  // typed before the Esc
    std::string typed = "";          // typed after them on the open line (CP866)
  } cases[] = {
      {1, 1, {}},
      {1, 1, {"2"}},
      {1, 1, {"2"}, "12.5"},  // what is typed on the line goes too
      {1, 2, {"8"}},
      {1, 3, {}},
      {1, 4, {"12"}},  // at the prompt asked again
      {1, 5, {}},
      {1, 6, {}},
      {2, 1, {"2", "3"}},
      {2, 2, {"16", "A"}},
      {2, 3, {"2"}},
      {2, 4, {"2", "1"}},
      {2, 5, {"2", "1"}},
      {2, 6, {"2", "1"}},
      {2, 7, {"5"}},
      {2, 8, {"101"}},
      {3, 1, {"16"}},
      {3, 2, {}},
      {3, 3, {"16", "41", "42"}},
      {3, 4, {"16"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.menu) + "/" + std::to_string(c.item));
    for (const std::string& line : c.lines) console.TypeLine(line);
    console.Type(c.typed);
    console.AddKeys({Key::Esc});
    EXPECT_EQ(RunTyped(c.menu, c.item), Outcome::kLeft);
    EXPECT_EQ(queue.Path(), std::to_string(c.menu) + "/");
    EXPECT_FALSE(files.LookAtName("output1.txt").taken);
    EXPECT_EQ(ReadFileBytes(kScratchFileName), "");
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
  console.TypeLine("2");
  console.TypeLine("5");
  EXPECT_NE(RunItem(1, 1), "");
  EXPECT_EQ(reports.CurrentName(), "output1.txt");
}

// Ctrl+C at a prompt ends the program; the report it had reserved goes.
TEST_F(ExerciseRunnerTest, CtrlCAtAPromptLeavesNoEmptyReport) {
  console.TypeLine("2");
  console.AddKeys({Key::CtrlC});
  EXPECT_EQ(Run([&] { RunExercise(session, *FindExercise(1, 1), queue); }), 130);
  EXPECT_FALSE(files.LookAtName("output1.txt").taken);
}

// The blank opens the report; when the viewer is left the closing screen is
// back as it was, and its keys act as before.
TEST_F(ExerciseRunnerTest, TheBlankShowsTheReportAndTheClosingScreenComesBack) {
  console.TypeLine("2");
  console.TypeLine("2147483647");
  console.AddKeys({Key::Space});
  console.AddKeys({Key::Extended, Key::End, Key::Esc});
  console.AddKeys({Key::Extended, Key::F3, Key::Enter});
  console.AddKeys({Key::Enter});
  EXPECT_EQ(RunTyped(1, 1), Outcome::kDone);
  EXPECT_EQ(queue.Path(), "1/1/");
  const int answer_row = RowWith("Ответ: 2147483647 в десятичной системе");
  ASSERT_NE(answer_row, 0);
  const int closing_row = answer_row + static_cast<int>(ReportAnswerRows().size());
  EXPECT_EQ(closing_row, answer_row + 2);  // the answer is wider than a row
  ExpectAnswerAndClosingFrom(answer_row);
  EXPECT_EQ(ScreenRow(closing_row + 3), "Пробел - посмотреть решение");
  EXPECT_EQ(console.Screen().CursorRow(), closing_row + 4);
}

// An exercise run on a disk in memory: "A" coded in base 16, which writes
// tempfile.tmp too, its closing screen answered; the exit code (-1 when it went on) and the message of the end.
struct RunOnDisk {
  int code = -1;
  std::string message;
};

RunOnDisk EncodeOn(FakeFiles& files) {
  TestConsole keys;
  keys.TypeLine("16");
  keys.TypeLine("A");
  keys.AddKeys({'x'});
  SettingsRecord settings = kDefaultSettings;
  ReportNumbering reports;
  ScratchFile scratch;
  EXPECT_FALSE(scratch.Open(files));
  Session session{keys, files, settings, reports, scratch};
  SelectionQueue queue;
  try {
    RunExercise(session, *FindExercise(3, 1), queue);
  } catch (const ProgramExit& exit) {
    return {exit.code, exit.message};
  }
  return {};
}

// Each write of the run, of the report and of tempfile.tmp, fails in its turn:
// the program ends naming the file, a report cut short is removed, and a
// report written whole stays.
TEST(ExerciseRunnerFaultTest, AnyFailedWriteEndsTheProgramAndLeavesNoReportCutShort) {
  FakeFiles whole_run;
  ASSERT_EQ(EncodeOn(whole_run).code, -1);
  const std::string report = whole_run.Contents().at("output1.txt");
  const std::string scratch = whole_run.Contents().at(kScratchFileName);
  const int writes = whole_run.Calls(FileCall::kWrite);
  ASSERT_GT(whole_run.Calls(FileCall::kWrite, "output1.txt"), 4);
  ASSERT_FALSE(scratch.empty());
  for (int nth = 1; nth <= writes; ++nth) {
    SCOPED_TRACE("write " + std::to_string(nth));
    FakeFiles files;
    files.FailCall(FileCall::kWrite, "", nth);
    const RunOnDisk run = EncodeOn(files);
    const std::map<std::string, std::string> left = files.Contents();
    EXPECT_EQ(run.code, 2);
    if (left.contains("output1.txt")) {
      EXPECT_EQ(left.at("output1.txt"), report);
      EXPECT_EQ(run.message,
                std::string("radix: не удалось записать в ") + kScratchFileName + ": " + FakeFiles::kFullDiskReason);
    } else {
      EXPECT_EQ(run.message, std::string("radix: не удалось записать в output1.txt: ") + FakeFiles::kFullDiskReason);
      EXPECT_EQ(files.Changes().back(), (FakeFiles::Change{FakeFiles::Change::kRemoved, "output1.txt"}));
    }
    EXPECT_EQ(left.at(kScratchFileName), "");  // an append is whole or nothing
  }
}

}  // namespace

}  // namespace radix
