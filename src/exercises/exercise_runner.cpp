#include "exercises/exercise_runner.h"

#include <optional>
#include <string>

#include "core/answer_keeper.h"
#include "core/text_sink.h"
#include "platform/program_exit.h"
#include "platform/text_file.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/prompts.h"
#include "ui/report_viewer.h"
#include "ui/reports.h"
#include "ui/session.h"

namespace radix {

namespace {

// What asking and solving gave: the outcome, and the report's answer line.
struct Solved {
  Outcome outcome;
  std::string answer;
};

// Asks for the request; Esc at a prompt, and an end of the program there,
// undo the start of the report (nothing of the exercise is left).
std::optional<ExerciseRequest> Ask(Session& session, const Exercise& exercise, const Choices& choices,
                                   TextFile& report) {
  try {
    return exercise.ask(session, choices);
  } catch (const PromptLeft&) {
    AbandonReport(session, report);
    return std::nullopt;
  } catch (const ProgramExit&) {
    AbandonReport(session, report);
    throw;
  }
}

// Asks and solves into a report of its own; the report is closed and the
// quiet sub-steps appended to tempfile.tmp before any closing screen. A file
// fault of either ends the program (the report cut short is removed).
Solved AskAndSolve(Session& session, const Exercise& exercise, const Choices& choices) {
  TextFile report(session.files);
  const ReportStart start = StartReport(session, report);
  if (start.fault) EndWithFileError(*start.fault);
  if (!start.started) return {Outcome::kTooManyReports, ""};
  const std::optional<ExerciseRequest> request = Ask(session, exercise, choices, report);
  if (!request) return {Outcome::kLeft, ""};
  StringSink scratch;
  AnswerKeeper kept(report);
  const Outcome outcome = SolveRequest(*request, kept, scratch);
  if (const FileFault fault = report.Close()) EndWithFileError(*fault);
  if (!scratch.Lines().empty()) {
    if (const FileFault fault = session.scratch.Append(scratch)) EndWithFileError(*fault);
  }
  return {outcome, kept.Answer()};
}

void ShowClosing(Session& session, const Exercise& exercise, const Solved& solved) {
  switch (solved.outcome) {
    case Outcome::kDone: ShowCompletion(session, session.reports.CurrentName(), exercise.closing, solved.answer); break;
    case Outcome::kMismatch: ShowMismatch(session, solved.answer); break;
    case Outcome::kDivisionByZero: ShowDivisionByZero(session); break;
    case Outcome::kLeft:
    case Outcome::kTooManyReports: break;
  }
}

// The next-step key of a closing screen (an extended key's first code). The
// blank and F3 open the report in the viewer first, and the closing screen is
// back as it was when the viewer is left.
int ReadNextStepKey(Session& session) {
  Console& con = session.console;
  for (;;) {
    const int key = con.ReadKey();
    const int scan_code = key == Key::Extended ? con.ReadKey() : -1;
    if (key != Key::Space && scan_code != Key::F3) return key;
    const ScreenBuffer closing = con.Screen();
    ViewReport(session, session.reports.CurrentName());
    con.PutBack(closing);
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
  const Solved solved = AskAndSolve(session, exercise, choices);
  ShowClosing(session, exercise, solved);
  if (solved.outcome == Outcome::kDone || solved.outcome == Outcome::kMismatch) {
    queue.Replace(NextStepPath(ReadNextStepKey(session), exercise));
  } else if (solved.outcome == Outcome::kLeft) {
    queue.Replace(MenuPath(exercise.menu));
  }
  return solved.outcome;
}

}  // namespace radix
