#include "exercises/exercise_runner.h"

#include <optional>
#include <string>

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

// Asks for the request; Esc at a prompt, and an end of the program there,
// undo the start of the report (nothing of the exercise is left).
std::optional<ReadyRequest> Ask(Session& session, const ExerciseKind& kind, const Choices& choices, TextFile& report) {
  try {
    return kind.ask(session, choices);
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
Solved AskAndSolve(Session& session, const ExerciseKind& kind, const Choices& choices) {
  TextFile report(session.files);
  const ReportStart start = StartReport(session, report);
  if (start.fault) EndWithFileError(*start.fault);
  if (!start.started) return {Outcome::kTooManyReports, {}};
  const std::optional<ReadyRequest> request = Ask(session, kind, choices, report);
  if (!request) return {Outcome::kLeft, {}};
  StringSink scratch;
  const Solved solved = (*request)(report, scratch);
  if (const FileFault fault = report.Close()) EndWithFileError(*fault);
  if (!scratch.Lines().empty()) {
    if (const FileFault fault = session.scratch.Append(scratch)) EndWithFileError(*fault);
  }
  return solved;
}

void ShowClosing(Session& session, const MenuItem& item, const Solved& solved, const std::string& report) {
  const std::string& answer = solved.answer.line;
  switch (solved.outcome) {
    case Outcome::kDone: ShowCompletion(session, report, item.closing, answer); break;
    case Outcome::kMismatch: ShowMismatch(session, answer); break;
    case Outcome::kDivisionByZero: ShowDivisionByZero(session); break;
    case Outcome::kLeft:
    case Outcome::kTooManyReports: break;
  }
}

// The next-step key of a closing screen (an extended key's first code). The
// blank and F3 open the report in the viewer first, and the closing screen is
// back as it was when the viewer is left. (The page's task form may take
// reports of its own meanwhile: the viewer shows the exercise's own.)
int ReadNextStepKey(Session& session, const std::string& report) {
  Console& con = session.console;
  for (;;) {
    const int key = con.ReadKey();
    const int scan_code = key == Key::Extended ? con.ReadKey() : -1;
    if (key != Key::Space && scan_code != Key::F3) return key;
    const ScreenBuffer closing = con.Screen();
    ViewReport(session, report);
    con.PutBack(closing);
  }
}

}  // namespace

std::string NextStepPath(int key, const MenuItem& item) {
  if (key == Key::Enter) return MenuPath(item);
  if (key == Key::Esc) return MenuPath(kExitItem);
  return MenuPath(item.menu);
}

Outcome RunExercise(Session& session, const MenuExercise& exercise, SelectionQueue& queue) {
  const MenuItem& item = exercise.item;
  Choices choices = item.fixed;
  choices.precision = EffectivePrecision(session.settings);
  if (exercise.kind.choose != nullptr && !exercise.kind.choose(session, choices)) {
    queue.Replace(MenuPath(item.menu));
    return Outcome::kLeft;
  }
  const Solved solved = AskAndSolve(session, exercise.kind, choices);
  const std::string report = session.reports.CurrentName();
  ShowClosing(session, item, solved, report);
  if (solved.outcome == Outcome::kDone || solved.outcome == Outcome::kMismatch) {
    queue.Replace(NextStepPath(ReadNextStepKey(session, report), item));
  } else if (solved.outcome == Outcome::kLeft) {
    queue.Replace(MenuPath(item.menu));
  }
  return solved.outcome;
}

}  // namespace radix
