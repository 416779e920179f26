#include "ui/reports.h"

#include "core/text_sink.h"
#include "platform/text_file.h"
#include "ui/messages.h"
#include "ui/session.h"

namespace {

constexpr int kMostReports = 99;  // reports in one run

std::string ReportName(int number) { return "output" + std::to_string(number) + ".txt"; }

// The lowest number above after whose name is taken by nothing.
int NextFreeNumber(int after) {
  int number = after + 1;
  while (NameTaken(ReportName(number))) ++number;
  return number;
}

}  // namespace

ReportNumbering::Next ReportNumbering::TakeNext() {
  int number = NextFreeNumber(current_);
  if (made_ == kMostReports) return {ReportName(number), false};
  TextFile file;
  while (!file.CreateNew(ReportName(number))) number = NextFreeNumber(number);
  file.Close();
  current_ = number;
  ++made_;
  return {ReportName(number), true};
}

std::string ReportNumbering::CurrentName() const { return current_ == 0 ? "" : ReportName(current_); }

bool StartReport(Session& session, TextFile& report) {
  session.console.Clear();
  ReportNumbering::Next next = session.reports.TakeNext();
  if (!next.made) {
    ShowTooManyReports(session, next.name);
    return false;
  }
  report.OpenAppend(next.name);
  return true;
}

void CreateScratchFile() {
  TextFile scratch;
  scratch.Create(kScratchFileName);
  scratch.Close();
}

void AppendToScratchFile(const StringSink& lines) {
  TextFile scratch;
  scratch.OpenAppend(kScratchFileName);
  for (const std::string& line : lines.Lines()) scratch.WriteLine(line);
  scratch.Close();
}
