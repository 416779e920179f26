#include "convert/steps_file.h"

#include "common/reports.h"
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
