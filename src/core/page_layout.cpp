#include "core/page_layout.h"

#include <algorithm>

#include "core/text_sink.h"

namespace radix {

void WriteWrapped(const std::vector<std::string>& parts, TextSink& page) {
  if (parts.empty()) return;
  std::string line = parts.front();
  for (size_t i = 1; i < parts.size(); ++i) {
    if (line.size() + 1 + parts[i].size() <= kPageColumns) {
      line += " " + parts[i];
    } else {
      page.WriteLine(line);
      line = parts[i];
    }
  }
  page.WriteLine(line);
}

void WriteWords(std::string_view text, TextSink& page) {
  std::vector<std::string> words;
  for (size_t start = 0; start <= text.size();) {
    const size_t blank = std::min(text.find(' ', start), text.size());
    if (blank > start) words.emplace_back(text.substr(start, blank - start));
    start = blank + 1;
  }
  if (words.empty()) {
    page.WriteLine();
  } else {
    WriteWrapped(words, page);
  }
}

namespace {

// Cells are file text: one byte a character.
std::vector<size_t> ColumnWidths(const std::vector<std::vector<std::string>>& rows) {
  std::vector<size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  return widths;
}

}  // namespace

void WriteTable(const std::vector<std::vector<std::string>>& rows, TextSink& page) {
  if (rows.empty()) return;
  const std::vector<size_t> widths = ColumnWidths(rows);
  for (size_t r = 0; r < rows.size(); ++r) {
    std::string line;
    for (size_t i = 0; i < widths.size(); ++i) {
      if (i > 0) line += " | ";
      line += std::string(widths[i] - rows[r][i].size(), ' ') + rows[r][i];
    }
    page.WriteLine(line);
    if (r == 0) {
      std::string rule;
      for (size_t i = 0; i < widths.size(); ++i) rule += (i > 0 ? "-+-" : "") + std::string(widths[i], '-');
      page.WriteLine(rule);
    }
  }
}

}  // namespace radix
