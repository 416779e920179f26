#include "ui/reports.h"

#include <memory>

#include "core/text_sink.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "ui/messages.h"
#include "ui/session.h"

namespace radix {

namespace {

constexpr int kMostReports = 99;  // reports in one run

// tempfile.tmp as this run opened it at its start.
std::unique_ptr<SharedFile> scratch_file;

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
  previous_ = current_;
  current_ = number;
  ++made_;
  return {ReportName(number), true};
}

void ReportNumbering::GiveBack() {
  current_ = previous_;
  --made_;
}

std::string ReportNumbering::CurrentName() const { return current_ == 0 ? "" : ReportName(current_); }

bool StartReport(Session& session, TextFile& report) {
  session.console.Clear();
  ReportNumbering::Next next = session.reports.TakeNext();
  if (!next.made) {
    ShowTooManyReports(session, next.name);
    return false;
  }
  report.OpenAppend(next.name, IfUnfinished::kRemove);
  return true;
}

void AbandonReport(Session& session, TextFile& report) {
  report.CloseRemovingIfEmpty();
  session.reports.GiveBack();
}

void CreateScratchFile() {
  scratch_file = std::make_unique<SharedFile>();
  FailOn(scratch_file->Open(kScratchFileName));
}

void AppendToScratchFile(const StringSink& lines) {
  std::string text;
  for (const std::string& line : lines.Lines()) text += line + "\r\n";
  FailOn(scratch_file->Append(text));
}

}  // namespace radix
