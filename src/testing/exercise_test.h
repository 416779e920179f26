// The fixture of the exercises' tests: runs a menu item's exercise from the
// table as the sub-menus do, closing message and next-step key included.
#pragma once

#include <string>

#include "exercises/exercise_runner.h"
#include "testing/session_test.h"
#include "ui/menu.h"

class ExerciseTest : public SessionTest {
 protected:
  // Runs item of sub-menu menu; key answers the closing message. Gives the
  // bytes of the report made last.
  std::string RunItem(int menu, int item, int key = 'x') {
    console.AddKeys({key});
    outcome = RunExercise(session, *FindExercise(menu, item), queue);
    return ReadFileBytes(reports.CurrentName());
  }

  // Runs item of sub-menu menu on the keys given already, the closing
  // message's too; gives its outcome.
  Outcome RunTyped(int menu, int item) {
    EXPECT_EQ(Run([&] { outcome = RunExercise(session, *FindExercise(menu, item), queue); }), -1);
    return outcome;
  }

  // As if the program started anew in a folder without reports.
  void ForgetReports() {
    ProgramTest::ForgetReports();
    reports = ReportNumbering();
  }

  SelectionQueue queue;
  Outcome outcome = Outcome::kDone;
};
