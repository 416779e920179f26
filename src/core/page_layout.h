// Lines of the worked pages that must keep within the page's 80 columns: long
// sums carried over to further lines, and tables of columns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

class TextSink;

inline constexpr size_t kPageColumns = 80;

// The parts joined by blanks, on lines of at most kPageColumns: a part that
// does not fit on the line begins the next one. Each part after the first
// carries its own sign ("+ 2 * 15 ^ 3", "- 8"), so a carried line begins with
// it. A part longer than the page stands on a line of its own.
void WriteWrapped(const std::vector<std::string>& parts, TextSink& page);

// A sentence (file text) broken at its blanks onto lines of at most kPageColumns.
void WriteWords(std::string_view text, TextSink& page);

// The rows of a table, each cell right-aligned in its column and the columns
// parted by " | ", the first row (the heading) followed by a line of "-" and
// "+" under it. Every row has as many cells as the heading.
void WriteTable(const std::vector<std::vector<std::string>>& rows, TextSink& page);

}  // namespace radix
