// Reading a report back as lines, for tests that look at parts of it.
#pragma once

#include <string>
#include <vector>

namespace radix {

// The lines of a CP1251 file with CR LF line ends, as UTF-8, without their line ends.
std::vector<std::string> ReportLines(const std::string& name);

}  // namespace radix
