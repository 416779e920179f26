#include "exercises/exercise_runner.h"

#include "core/text_sink.h"
#include "platform/text_file.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/reports.h"
#include "ui/session.h"

namespace radix {

namespace {

// Asks and solves into a report of its own; the report is closed and the
// quiet sub-steps appended to tempfile.tmp before any closing screen.
Outcome AskAndSolve(Session& session, const Exercise& exercise, const Choices& choices) {
  TextFile report;
  if (!StartReport(session, report)) return Outcome::kTooManyReports;
  const ExerciseRequest request = exercise.ask(session, choices);
  StringSink scratch;
  const Outcome outcome = SolveRequest(request, report, scratch);
  report.Close();
  if (!scratch.Lines().empty()) AppendToScratchFile(scratch);
  return outcome;
}

void ShowClosing(Session& session, const Exercise& exercise, Outcome outcome) {
  switch (outcome) {
    case Outcome::kDone: ShowCompletion(session, session.reports.CurrentName(), exercise.closing); break;
    case Outcome::kMismatch: ShowMismatch(session); break;
    case Outcome::kDivisionByZero: ShowDivisionByZero(session); break;
    case Outcome::kLeft:
    case Outcome::kTooManyReports: break;
  }
}

}  // namespace

std::string NextStepPath(int key, const Exercise& exercise) {
  if (key == Key::Enter) return MenuPath(exercise);
  if (key == Key::Esc) return MenuPath(kExitItem);
  return MenuPath(exercise.menu);
}

Outcome RunExercise(Session& session, const Exercise& exercise, SelectionQueue& queue) {
  Choices choices = exercise.fixed;
  choices.precision = EffectivePrecision(session.settings);
  if (exercise.choose != nullptr && !exercise.choose(session, choices)) {
    queue.Replace(MenuPath(exercise.menu));
    return Outcome::kLeft;
  }
  const Outcome outcome = AskAndSolve(session, exercise, choices);
  ShowClosing(session, exercise, outcome);
  if (outcome == Outcome::kDone || outcome == Outcome::kMismatch) {
    const int key = session.console.ReadKey();
    if (key == Key::Extended) session.console.ReadKey();
    queue.Replace(NextStepPath(key, exercise));
  }
  return outcome;
}

}  // namespace radix
