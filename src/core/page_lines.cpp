#include "core/page_lines.h"

#include "core/text_sink.h"

namespace radix {

namespace {

// The part in pieces of at most the page's width.
std::vector<std::string> PiecesOfPart(const std::string& part) {
  if (part.size() <= kPageColumns) return {part};
  std::vector<std::string> pieces;
  for (size_t from = 0; from < part.size(); from += kPageColumns) pieces.push_back(part.substr(from, kPageColumns));
  return pieces;
}

}  // namespace

void WritePartsOverLines(const std::vector<std::string>& parts, TextSink& page) {
  std::string line;
  bool line_begun = false;
  for (const std::string& part : parts) {
    for (const std::string& piece : PiecesOfPart(part)) {
      if (!line_begun) {
        line = piece;
        line_begun = true;
      } else if (line.size() + 1 + piece.size() <= kPageColumns) {
        line += " " + piece;
      } else {
        page.WriteLine(line);
        line = piece;
      }
    }
  }
  page.WriteLine(line);
}

std::vector<std::string> PartsBetweenBlanks(std::string_view text) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ', from)) {
    parts.emplace_back(text.substr(from, blank - from));
    from = blank + 1;
  }
  parts.emplace_back(text.substr(from));
  return parts;
}

}  // namespace radix
