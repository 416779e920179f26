#include "testing/solver_files.h"

#include "core/code_pages.h"

namespace radix {

std::string FileBytes(const StringSink& sink) {
  std::string bytes;
  for (const std::string& line : sink.Lines()) bytes += line + "\r\n";
  return bytes;
}

SolverFiles SolverFilesOf(const std::function<void(TextSink& report, TextSink& scratch)>& solve) {
  StringSink report;
  StringSink scratch;
  solve(report, scratch);
  return {FileBytes(report), FileBytes(scratch)};
}

void PrintTo(const SolverFiles& files, std::ostream* out) {
  *out << "\nreport:\n" << WindowsToUtf8(files.report) << "tempfile.tmp:\n" << WindowsToUtf8(files.scratch);
}

}  // namespace radix
