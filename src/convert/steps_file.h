// Where the two general conversions write their steps.
#pragma once

#include <string>

class TextFile;

// "output<ReportCounter>.txt": the report of the operation started last.
std::string CurrentReportName();

// Opens the file for the steps: with ToReport the report named (created anew
// when fresh, for the report of an interactive run, else appended to), without
// it the scratch file tempfile.tmp, which is only ever appended to.
void OpenStepsFile(TextFile& file, const std::string& reportName, bool fresh, bool ToReport);

class StringSink;

// Appends the ended lines of a quiet sub-step to the scratch file tempfile.tmp
// (which is not opened when there are none).
void AppendToScratch(const StringSink& steps);
