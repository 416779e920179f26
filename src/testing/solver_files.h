// What a core solver writes, as the files of the program hold it: the
// exercises' tests compare the report and tempfile.tmp that the runner wrote
// with what the solver itself writes for the same request.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "core/text_sink.h"

namespace radix {

// The ended lines of the sink as the bytes of a file: CP1251, each line ended by CR LF.
std::string FileBytes(const StringSink& sink);

// A report and the scratch lines as file bytes.
struct SolverFiles {
  std::string report;
  std::string scratch;

  bool operator==(const SolverFiles&) const = default;
};

// What solve writes into the report and into the scratch lines.
SolverFiles SolverFilesOf(const std::function<void(TextSink& report, TextSink& scratch)>& solve);

// Both files as UTF-8 lines, for the failures' messages.
void PrintTo(const SolverFiles& files, std::ostream* out);

}  // namespace radix
