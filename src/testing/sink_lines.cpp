/*
 * Copies a sink's ended lines in order, each converted from CP1251 to UTF-8.
 */
#include "testing/sink_lines.h"

#include "core/code_pages.h"

namespace radix {

std::vector<std::string> Utf8Lines(const StringSink& sink) {
  std::vector<std::string> lines;
  for (const std::string& line : sink.Lines()) lines.push_back(WindowsToUtf8(line));
  return lines;
}

}  // namespace radix
