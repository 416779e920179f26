#include "exercises/exercise_runner.h"

#include <string>
#include <vector>

#include "platform/text_file.h"
#include "testing/exercise_test.h"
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
  EXPECT_EQ(ScreenRow(answer_row + 1), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(ScreenRow(answer_row + 4), "Пробел - посмотреть решение");
  EXPECT_EQ(console.Screen().CursorRow(), answer_row + 5);
}

}  // namespace

}  // namespace radix
