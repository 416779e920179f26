#include "exercises/exercise_runner.h"

#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/session.h"

std::string NextStepPath(int key, const Exercise& exercise) {
  if (key == Key::Enter) return MenuPath(exercise);
  if (key == Key::Esc) return MenuPath(kExitItem);
  return MenuPath(exercise.menu);
}

Outcome RunExercise(Session& session, const Exercise& exercise, SelectionQueue& queue) {
  const Outcome outcome = exercise.run(session);
  switch (outcome) {
    case Outcome::kDone:
      ShowCompletion(session, session.reports.CurrentName(), exercise.closing);
      [[fallthrough]];
    case Outcome::kMismatch: {
      const int key = session.console.ReadKey();
      if (key == Key::Extended) session.console.ReadKey();
      queue.Replace(NextStepPath(key, exercise));
      break;
    }
    case Outcome::kLeft: queue.Replace(MenuPath(exercise.menu)); break;
    case Outcome::kTooManyReports:
    case Outcome::kDivisionByZero: break;
  }
  return outcome;
}
