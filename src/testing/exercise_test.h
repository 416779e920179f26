// The fixture of the exercises of the table: runs one as the main loop does,
// with its closing message and next-step key, on a session of its own.
#pragma once

#include "exercises/exercise_runner.h"
#include "exercises/exercise_table.h"
#include "testing/session_test.h"
#include "ui/menu.h"

class ExerciseTest : public SessionTest {
 protected:
  // Runs item of sub-menu menu; the queue holds where its next-step key led.
  Outcome RunItem(int menu, int item) {
    Outcome outcome = Outcome::kLeft;
    EXPECT_EQ(Run([&] { outcome = RunExercise(session, *FindExercise(menu, item), queue); }), -1);
    return outcome;
  }

  // As if the program started anew in a folder without reports.
  void ForgetReports() {
    ProgramTest::ForgetReports();
    reports = ReportNumbering();
  }

  SelectionQueue queue;
};
