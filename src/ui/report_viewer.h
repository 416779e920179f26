// A report over the whole screen, to read it without leaving the program: the
// file is read back from the disk, its Windows-table text shown in the
// screen's table, a character that the screen lacks as its Unicode number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace radix {

struct Session;

// The lines of a report file (CP1251, CR LF) as the screen shows them (CP866).
std::vector<std::string> ReportScreenLines(std::string_view file_bytes);

// Row 1 the file's name and the lines in sight, rows 2 to 24 the lines, row
// 25 the keys: the arrows Up and Down move by a line, PgUp and PgDn by a
// screenful, Home and End to the ends, Left and Right by 40 columns. Esc or
// Enter returns. A file that cannot be read is said so on the screen.
void ViewReport(Session& session, const std::string& name);

}  // namespace radix
