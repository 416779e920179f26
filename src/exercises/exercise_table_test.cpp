#include "exercises/exercise_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/exercise_runner.h"
#include "platform/text_file.h"
#include "testing/session_test.h"
#include "ui/menu.h"

namespace radix {

namespace {

using ExerciseTableTest = SessionTest;

// An exercise that asks nothing and ends well: its report is that of a zero to binary.
ExerciseRequest AskNothing(Session&, const Choices&) { return ToBaseRequest{2, Real(0), 3}; }

TEST(ExerciseTable, EveryMenuHasItsItemsNumberedFromOne) {
  const int counts[] = {7, 8, 4};
  size_t rows = 0;
  for (const ExerciseMenu& menu : ExerciseMenus()) {
    for (int item = 1; item <= counts[menu.menu - 1]; ++item, ++rows) {
      const Exercise* exercise = FindExercise(menu.menu, item);
      ASSERT_NE(exercise, nullptr) << menu.menu << "/" << item;
      EXPECT_EQ(exercise->menu, menu.menu);
      EXPECT_EQ(exercise->item, item);
    }
    EXPECT_EQ(FindExercise(menu.menu, counts[menu.menu - 1] + 1), nullptr);
  }
  EXPECT_EQ(rows, Exercises().size());
}

// Every command word names one row, which stands for its twins: the rows of the
// same exercise that a menu item fixes otherwise.
TEST(ExerciseTable, EveryCommandWordNamesOneRowAndItsTwins) {
  std::vector<std::string> words;
  for (const Exercise& row : Exercises()) {
    if (row.command == nullptr) {
      EXPECT_EQ((&row - 1)->ask, row.ask) << MenuPath(row);
      continue;
    }
    EXPECT_EQ(FindExerciseWord(row.command->word), &row);
    words.push_back(row.command->word);
  }
  const std::vector<std::string> expected = {"to-base",      "to-decimal", "bin-to-oct", "bin-to-hex", "oct-to-bin",
                                             "hex-to-bin",   "code",       "add",        "multiply",   "divide",
                                             "divide-codes", "encode",     "decode"};
  EXPECT_EQ(words, expected);
  EXPECT_EQ(FindExerciseWord("subtract"), nullptr);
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
      // the blank and F3 show the report first; the closing screen's keys act after it
      {{' ', Key::Esc, 'x'}, [](const Exercise& e) { return std::to_string(e.menu) + "/"; }},
      {{Key::Extended, Key::F3, Key::Enter, Key::Esc}, [](const Exercise&) { return std::string("7/"); }},
      {{Key::Extended, Key::Esc}, [](const Exercise& e) { return std::to_string(e.menu) + "/"; }},
      {{Key::Extended, Key::Up}, [](const Exercise& e) { return std::to_string(e.menu) + "/"; }},
  };
  std::vector<std::string> repeats;
  for (const Exercise& row : Exercises()) {
    repeats.push_back(MenuPath(row));
    Exercise exercise = row;
    exercise.choose = nullptr;
    exercise.ask = AskNothing;
    ForgetReports();
    reports = ReportNumbering();
    for (const NextKey& key : keys) {
      for (int code : key.codes) console.AddKeys({code});
      SelectionQueue queue;
      queue.Replace("9/9/");
      EXPECT_EQ(RunExercise(session, exercise, queue), Outcome::kDone);
      EXPECT_EQ(queue.Path(), key.path(row)) << MenuPath(row);
      EXPECT_EQ(console.KeysLeft(), 0u);
    }
  }
  std::sort(repeats.begin(), repeats.end());
  const std::vector<std::string> expected = {"1/1/", "1/2/", "1/3/", "1/4/", "1/5/", "1/6/", "1/7/",
                                             "2/1/", "2/2/", "2/3/", "2/4/", "2/5/", "2/6/", "2/7/",
                                             "2/8/", "3/1/", "3/2/", "3/3/", "3/4/"};
  EXPECT_EQ(repeats, expected);
}

TEST_F(ExerciseTableTest, ClosingWordsFollowTheMenu) {
  const char* words[] = {"перевести ещё число",    "сложить ещё два числа",  "перемножить ещё два числа",
                         "поделить ещё два числа", "закодировать ещё текст", "декодировать ещё коды"};
  const int kinds[] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 5, 5};  // in the help's order
  ASSERT_EQ(Exercises().size(), std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); ++i) {
    Exercise exercise = Exercises()[i];
    exercise.choose = nullptr;
    exercise.ask = AskNothing;
    console.AddKeys({Key::Esc});
    SelectionQueue queue;
    RunExercise(session, exercise, queue);
    EXPECT_EQ(ScreenRow(2), "Операция выполнена успешно, результат - файл " + reports.CurrentName());
    EXPECT_EQ(ScreenRow(3), std::string("Нажми Enter, чтобы ") + words[kinds[i]] + ", Esc для выхода или другую")
        << MenuPath(exercise);
  }
}

TEST_F(ExerciseTableTest, OutcomesOtherThanDoneShowNoClosingMessage) {
  SelectionQueue queue;
  Exercise exercise = *FindExercise(1, 7);
  exercise.choose = [](Session&, Choices&) { return false; };
  EXPECT_EQ(RunExercise(session, exercise, queue), Outcome::kLeft);  // no key is read
  EXPECT_EQ(queue.Path(), "1/");
  EXPECT_EQ(reports.CurrentName(), "");

  queue.Replace("");
  exercise = *FindExercise(2, 5);
  exercise.ask = [](Session&, const Choices&) -> ExerciseRequest {
    return DivisionRequest{Operands{10, false, {}, {Real(1), Real(0)}, 3}};
  };
  console.AddKeys({'x'});  // the division-by-zero screen waits for a key
  EXPECT_EQ(RunExercise(session, exercise, queue), Outcome::kDivisionByZero);
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_NE(ScreenRow(1), "Операция выполнена успешно, результат - файл output1.txt");
}

// The 100th report of a run: every exercise stops before it asks for a number,
// with the screen of too many reports (which waits for a key).
TEST_F(ExerciseTableTest, EveryExerciseStopsAtTheHundredthReport) {
  for (int i = 0; i < 99; ++i) reports.TakeNext(files);
  for (const Exercise& exercise : Exercises()) {
    if (exercise.menu == 1 && exercise.item == 7) console.AddKeys({Key::Enter});  // the code is asked first
    console.AddKeys({'x'});
    SelectionQueue queue;
    EXPECT_EQ(RunExercise(session, exercise, queue), Outcome::kTooManyReports) << MenuPath(exercise);
    EXPECT_EQ(console.KeysLeft(), 0u) << MenuPath(exercise);
    EXPECT_EQ(reports.CurrentName(), "output99.txt");
  }
  EXPECT_FALSE(files.FileExists("output100.txt"));
}

}  // namespace

}  // namespace radix
