#include "exercises/exercise_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/division.h"
#include "exercises/exercise_runner.h"
#include "exercises/to_base.h"
#include "platform/text_file.h"
#include "testing/session_test.h"
#include "ui/menu.h"

namespace radix {

namespace {

using ExerciseTableTest = SessionTest;

// An exercise that asks nothing and ends well: its report is that of a zero to binary.
ReadyRequest AskNothing(Session&, const Choices&) { return Ready(ToBaseRequest{2, Real(0), 3}); }

// Every item of the sub-menus, in the order of the kinds and of their items.
std::vector<MenuExercise> AllMenuExercises() {
  std::vector<MenuExercise> all;
  for (const ExerciseKind* kind : ExerciseKinds()) {
    for (const MenuItem& item : kind->menu_items) all.push_back({*kind, item});
  }
  return all;
}

// The kind of the exercise with nothing chosen or asked.
ExerciseKind AskingNothing(const ExerciseKind& kind) {
  ExerciseKind quiet = kind;
  quiet.choose = nullptr;
  quiet.ask = AskNothing;
  return quiet;
}

TEST(ExerciseTable, EveryMenuHasItsItemsNumberedFromOne) {
  const int counts[] = {7, 8, 6, 9};
  size_t rows = 0;
  for (const ExerciseMenu& menu : ExerciseMenus()) {
    for (int item = 1; item <= counts[menu.menu - 1]; ++item, ++rows) {
      const std::optional<MenuExercise> exercise = FindExercise(menu.menu, item);
      ASSERT_TRUE(exercise) << menu.menu << "/" << item;
      EXPECT_EQ(exercise->item.menu, menu.menu);
      EXPECT_EQ(exercise->item.item, item);
    }
    EXPECT_FALSE(FindExercise(menu.menu, counts[menu.menu - 1] + 1));
  }
  EXPECT_EQ(rows, AllMenuExercises().size());
}

// Every command word names one kind.
TEST(ExerciseTable, EveryCommandWordNamesOneKind) {
  std::vector<std::string> words;
  for (const ExerciseKind* kind : ExerciseKinds()) {
    EXPECT_EQ(FindExerciseWord(kind->word), kind);
    words.push_back(kind->word);
  }
  const std::vector<std::string> expected = {
      "to-base",       "to-decimal",   "bin-to-oct",   "bin-to-hex",    "oct-to-bin",   "hex-to-bin",
      "code",          "add",          "multiply",     "divide",        "divide-codes", "encode",
      "decode",        "sum",          "compare",      "count-between", "text-size",    "removed-word",
      "unknown-digit", "count-digits", "bases-ending", "find-base"};
  EXPECT_EQ(words, expected);
  EXPECT_EQ(FindExerciseWord("subtract"), nullptr);
}

// Enter repeats the exercise, Esc goes to the main menu's exit item, any other
// key (an extended one whose scan code is the Esc code too) to the sub-menu.
TEST_F(ExerciseTableTest, TheNextStepKeyOfEveryMenuItem) {
  struct NextKey {
    std::vector<int> codes;
    std::string (*path)(const MenuItem&);
  } keys[] = {
      {{Key::Enter}, [](const MenuItem& e) { return MenuPath(e); }},
      {{Key::Esc}, [](const MenuItem&) { return MenuPath(kExitItem); }},
      {{'x'}, [](const MenuItem& e) { return std::to_string(e.menu) + "/"; }},
      // the blank and F3 show the report first; the closing screen's keys act after it
      {{' ', Key::Esc, 'x'}, [](const MenuItem& e) { return std::to_string(e.menu) + "/"; }},
      {{Key::Extended, Key::F3, Key::Enter, Key::Esc}, [](const MenuItem&) { return MenuPath(kExitItem); }},
      {{Key::Extended, Key::Esc}, [](const MenuItem& e) { return std::to_string(e.menu) + "/"; }},
      {{Key::Extended, Key::Up}, [](const MenuItem& e) { return std::to_string(e.menu) + "/"; }},
  };
  std::vector<std::string> repeats;
  for (const MenuExercise& row : AllMenuExercises()) {
    repeats.push_back(MenuPath(row.item));
    const ExerciseKind quiet = AskingNothing(row.kind);
    const MenuExercise exercise{quiet, row.item};
    ForgetReports();
    reports = ReportNumbering();
    for (const NextKey& key : keys) {
      for (int code : key.codes) console.AddKeys({code});
      SelectionQueue queue;
      queue.Replace("9/9/");
      EXPECT_EQ(RunExercise(session, exercise, queue), Outcome::kDone);
      EXPECT_EQ(queue.Path(), key.path(row.item)) << MenuPath(row.item);
      EXPECT_EQ(console.KeysLeft(), 0u);
    }
  }
  std::sort(repeats.begin(), repeats.end());
  const std::vector<std::string> expected = {"1/1/", "1/2/", "1/3/", "1/4/", "1/5/", "1/6/", "1/7/", "2/1/",
                                             "2/2/", "2/3/", "2/4/", "2/5/", "2/6/", "2/7/", "2/8/", "3/1/",
                                             "3/2/", "3/3/", "3/4/", "3/5/", "3/6/", "4/1/", "4/2/", "4/3/",
                                             "4/4/", "4/5/", "4/6/", "4/7/", "4/8/", "4/9/"};
  EXPECT_EQ(repeats, expected);
}

TEST_F(ExerciseTableTest, ClosingWordsFollowTheMenu) {
  const char* words[] = {"перевести ещё число",    "сложить ещё два числа",  "перемножить ещё два числа",
                         "поделить ещё два числа", "закодировать ещё текст", "декодировать ещё коды",
                         "решить ещё задачу"};
  // in the help's order
  const int kinds[] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6};
  const std::vector<MenuExercise> all = AllMenuExercises();
  ASSERT_EQ(all.size(), std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); ++i) {
    const ExerciseKind quiet = AskingNothing(all[i].kind);
    const MenuItem& item = all[i].item;
    console.AddKeys({Key::Esc});
    SelectionQueue queue;
    RunExercise(session, {quiet, item}, queue);
    EXPECT_EQ(ScreenRow(2), "Операция выполнена успешно, результат - файл " + reports.CurrentName());
    EXPECT_EQ(ScreenRow(3), std::string("Нажми Enter, чтобы ") + words[kinds[i]] + ", Esc для выхода или другую")
        << MenuPath(item);
  }
}

TEST_F(ExerciseTableTest, OutcomesOtherThanDoneShowNoClosingMessage) {
  SelectionQueue queue;
  ExerciseKind code = FindExercise(1, 7)->kind;
  code.choose = [](Session&, Choices&) { return false; };
  EXPECT_EQ(RunExercise(session, {code, FindExercise(1, 7)->item}, queue), Outcome::kLeft);  // no key is read
  EXPECT_EQ(queue.Path(), "1/");
  EXPECT_EQ(reports.CurrentName(), "");

  queue.Replace("");
  ExerciseKind division = FindExercise(2, 5)->kind;
  division.ask = [](Session&, const Choices&) {
    return Ready(DivisionRequest{Operands{10, false, {}, {Real(1), Real(0)}, 3}});
  };
  console.AddKeys({'x'});  // the division-by-zero screen waits for a key
  EXPECT_EQ(RunExercise(session, {division, FindExercise(2, 5)->item}, queue), Outcome::kDivisionByZero);
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_NE(ScreenRow(1), "Операция выполнена успешно, результат - файл output1.txt");
}

// The 100th report of a run: every exercise stops before it asks for a number,
// with the screen of too many reports (which waits for a key).
TEST_F(ExerciseTableTest, EveryExerciseStopsAtTheHundredthReport) {
  for (int i = 0; i < 99; ++i) reports.TakeNext(files);
  for (const MenuExercise& exercise : AllMenuExercises()) {
    if (exercise.kind.choose != nullptr) console.AddKeys({Key::Enter});  // the code is asked first
    console.AddKeys({'x'});
    SelectionQueue queue;
    EXPECT_EQ(RunExercise(session, exercise, queue), Outcome::kTooManyReports) << MenuPath(exercise.item);
    EXPECT_EQ(console.KeysLeft(), 0u) << MenuPath(exercise.item);
    EXPECT_EQ(reports.CurrentName(), "output99.txt");
  }
  EXPECT_FALSE(files.FileExists("output100.txt"));
}

}  // namespace

}  // namespace radix
