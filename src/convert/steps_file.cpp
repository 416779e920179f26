#include "convert/steps_file.h"

#include "common/reports.h"
#include "core/text_sink.h"
#include "platform/text_file.h"

std::string CurrentReportName() { return "output" + std::to_string(ReportCounter) + ".txt"; }

void OpenStepsFile(TextFile& file, const std::string& reportName, bool fresh, bool ToReport) {
  if (!ToReport) {
    file.OpenAppend(kScratchFileName);
  } else if (fresh) {
    file.Create(reportName);
  } else {
    file.OpenAppend(reportName);
  }
}

void AppendToScratch(const StringSink& steps) {
  if (steps.Lines().empty()) return;
  TextFile file;
  file.OpenAppend(kScratchFileName);
  for (const std::string& line : steps.Lines()) file.WriteLine(line);
  file.Close();
}
