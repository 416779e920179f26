#include "ui/reports.h"

#include "core/text_sink.h"
#include "platform/text_file.h"
#include "ui/messages.h"
#include "ui/session.h"

namespace radix {

namespace {

constexpr int kMostReports = 99;  // reports in one run

std::string ReportName(int number) { return "output" + std::to_string(number) + ".txt"; }

// The lowest number above after whose name is taken by nothing, or the fault
// of a name that could not be looked at.
struct FreeNumber {
  int number = 0;
  FileFault fault;
};

FreeNumber NextFreeNumber(Files& files, int after) {
  for (int number = after + 1;; ++number) {
    const NameLook look = files.LookAtName(ReportName(number));
    if (!look.taken) return {number, look.fault};
  }
}

}  // namespace

ReportNumbering::Next ReportNumbering::TakeNext(Files& files) {
  FreeNumber free = NextFreeNumber(files, current_);
  if (free.fault) return {ReportName(free.number), false, free.fault};
  if (made_ == kMostReports) return {ReportName(free.number), false, {}};
  for (;;) {
    OpenedFile made = files.OpenOwnFile(ReportName(free.number), OpenMode::kCreateNew);
    if (made.fault) return {ReportName(free.number), false, made.fault};
    if (!made.name_taken) {
      if (FileFault fault = made.file->Close()) return {ReportName(free.number), false, fault};
      break;
    }
    free = NextFreeNumber(files, free.number);
    if (free.fault) return {ReportName(free.number), false, free.fault};
  }
  const int number = free.number;
  previous_ = current_;
  current_ = number;
  ++made_;
  return {ReportName(number), true, {}};
}

void ReportNumbering::GiveBack() {
  current_ = previous_;
  --made_;
}

std::string ReportNumbering::CurrentName() const { return current_ == 0 ? "" : ReportName(current_); }

ReportStart StartReport(Session& session, TextFile& report) {
  session.console.Clear();
  ReportNumbering::Next next = session.reports.TakeNext(session.files);
  if (next.fault) return {false, next.fault};
  if (!next.made) {
    ShowTooManyReports(session, next.name);
    return {};
  }
  if (FileFault fault = report.OpenAppend(next.name, IfUnfinished::kRemove)) return {false, fault};
  return {true, {}};
}

void AbandonReport(Session& session, TextFile& report) {
  report.CloseRemovingIfEmpty();
  session.reports.GiveBack();
}

FileFault ScratchFile::Open(Files& files) {
  OpenedSharedFile opened = files.OpenSharedFile(kScratchFileName);
  file_ = std::move(opened.file);
  return opened.fault;
}

FileFault ScratchFile::Append(const StringSink& lines) {
  std::string text;
  for (const std::string& line : lines.Lines()) text += line + "\r\n";
  return file_->Append(text);
}

}  // namespace radix
