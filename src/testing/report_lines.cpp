/*
 * Cuts a report's bytes at each CR LF and converts the pieces from CP1251 to UTF-8.
 */
#include "testing/report_lines.h"

#include "core/code_pages.h"
#include "testing/program_test.h"

namespace radix {

std::vector<std::string> ReportLines(const std::string& name) {
  const std::string bytes = ReadFileBytes(name);
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
    lines.push_back(WindowsToUtf8(bytes.substr(start, end - start)));
    start = end + 2;
  }
  // Text after the last CR LF is kept as a line; a closing CR LF adds no empty one.
  if (start < bytes.size()) lines.push_back(WindowsToUtf8(bytes.substr(start)));
  return lines;
}

}  // namespace radix
