#include "exercises/exercise_table.h"

#include <string>
#include <vector>

#include "exercises/exercise_runner.h"
#include "platform/text_file.h"
#include "testing/session_test.h"
#include "ui/menu.h"

namespace {

using ExerciseTableTest = SessionTest;

// An exercise that makes its report and ends well.
Outcome MakeReport(Session& session) {
  TextFile report;
  return StartReport(session, report) ? Outcome::kDone : Outcome::kTooManyReports;
}

TEST(ExerciseTable, EveryMenuHasItsItemsNumberedFromOneInOrder) {
  const int counts[] = {7, 8, 4};
  int row = 0;
  for (const ExerciseMenu& menu : ExerciseMenus()) {
    for (int item = 1; item <= counts[menu.menu - 1]; ++item, ++row) {
      const Exercise& exercise = Exercises()[row];
      EXPECT_EQ(exercise.menu, menu.menu);
      EXPECT_EQ(exercise.item, item);
      EXPECT_EQ(FindExercise(menu.menu, item), &exercise);
    }
    EXPECT_EQ(FindExercise(menu.menu, counts[menu.menu - 1] + 1), nullptr);
  }
  EXPECT_EQ(row, static_cast<int>(Exercises().size()));
}

// Enter repeats the exercise, Esc goes to the main menu's exit item, any other
// key (an extended one whose scan code is the Esc code too) to the sub-menu.
TEST_F(ExerciseTableTest, TheNextStepKeyOfEveryMenuItem) {
  struct NextKey {
    std::vector<int> codes;
    std::string (*path)(const Exercise&);
  } keys[] = {
      {{Key::Enter}, [](const Exercise& e) { return MenuPath(e); }},
      {{Key::Esc}, [](const Exercise&) { return std::string("7/"); }},
      {{'x'}, [](const Exercise& e) { return std::to_string(e.menu) + "/"; }},
      {{' '}, [](const Exercise& e) { return std::to_string(e.menu) + "/"; }},
      {{Key::Extended, Key::Esc}, [](const Exercise& e) { return std::to_string(e.menu) + "/"; }},
      {{Key::Extended, Key::Up}, [](const Exercise& e) { return std::to_string(e.menu) + "/"; }},
  };
  std::vector<std::string> repeats;
  for (const Exercise& row : Exercises()) {
    repeats.push_back(MenuPath(row));
    Exercise exercise = row;
    exercise.run = [](Session&) { return Outcome::kDone; };
    for (const NextKey& key : keys) {
      for (int code : key.codes) console.AddKeys({code});
      SelectionQueue queue;
      queue.Replace("9/9/");
      EXPECT_EQ(RunExercise(session, exercise, queue), Outcome::kDone);
      EXPECT_EQ(queue.Path(), key.path(row)) << MenuPath(row);
      EXPECT_EQ(console.KeysLeft(), 0u);
    }
  }
  const std::vector<std::string> expected = {"1/1/", "1/2/", "1/3/", "1/4/", "1/5/", "1/6/", "1/7/",
                                             "2/1/", "2/2/", "2/3/", "2/4/", "2/5/", "2/6/", "2/7/",
                                             "2/8/", "3/1/", "3/2/", "3/3/", "3/4/"};
  EXPECT_EQ(repeats, expected);
}

TEST_F(ExerciseTableTest, ClosingWordsFollowTheMenu) {
  const char* words[] = {"перевести ещё число", "сложить ещё два числа", "перемножить ещё два числа",
                         "поделить ещё два числа", "закодировать ещё текст"};
  const int kinds[] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
  ASSERT_EQ(Exercises().size(), std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); ++i) {
    Exercise exercise = Exercises()[i];
    exercise.run = MakeReport;
    console.AddKeys({Key::Esc});
    SelectionQueue queue;
    RunExercise(session, exercise, queue);
    EXPECT_EQ(ScreenRow(1), "Операция выполнена успешно, результат - файл " + reports.CurrentName());
    EXPECT_EQ(ScreenRow(2), std::string("Нажми Enter, чтобы ") + words[kinds[i]] + ", Esc для выхода или другую")
        << MenuPath(exercise);
  }
}

TEST_F(ExerciseTableTest, OutcomesOtherThanDoneShowNoClosingMessage) {
  Exercise exercise = *FindExercise(2, 1);
  exercise.run = [](Session&) { return Outcome::kMismatch; };
  SelectionQueue queue;
  console.AddKeys({Key::Enter});
  EXPECT_EQ(RunExercise(session, exercise, queue), Outcome::kMismatch);
  EXPECT_EQ(queue.Path(), "2/1/");
  EXPECT_EQ(ScreenRow(1), "");

  exercise = *FindExercise(1, 7);
  exercise.run = [](Session&) { return Outcome::kLeft; };
  EXPECT_EQ(RunExercise(session, exercise, queue), Outcome::kLeft);  // no key is read
  EXPECT_EQ(queue.Path(), "1/");

  for (Outcome fatal : {Outcome::kTooManyReports, Outcome::kDivisionByZero}) {
    queue.Replace("");
    exercise.run = fatal == Outcome::kTooManyReports ? [](Session&) { return Outcome::kTooManyReports; }
                                                     : [](Session&) { return Outcome::kDivisionByZero; };
    EXPECT_EQ(RunExercise(session, exercise, queue), fatal);
    EXPECT_TRUE(queue.Empty());
  }
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(ScreenRow(1), "");
}

// The 100th report of a run: every exercise stops before it asks for a number,
// with the screen of too many reports (which waits for a key).
TEST_F(ExerciseTableTest, EveryExerciseStopsAtTheHundredthReport) {
  for (int i = 0; i < 99; ++i) reports.TakeNext();
  for (const Exercise& exercise : Exercises()) {
    if (exercise.run == nullptr) continue;
    if (exercise.menu == 1 && exercise.item == 7) console.AddKeys({Key::Enter});  // the code is asked first
    console.AddKeys({'x'});
    SelectionQueue queue;
    EXPECT_EQ(RunExercise(session, exercise, queue), Outcome::kTooManyReports) << MenuPath(exercise);
    EXPECT_EQ(console.KeysLeft(), 0u) << MenuPath(exercise);
    EXPECT_EQ(reports.CurrentName(), "output99.txt");
  }
  EXPECT_FALSE(FileExists("output100.txt"));
}

}  // namespace
