/*
 * Splits the bytes of a help file into lines once, leaving out comments, and then answers each
 * lookup by scanning those lines for a section's header. A section is copied out together with its
 * end line, and the menu functions pick their items from that copy.
 */
#include "app/help_text.h"

#include "core/input_limits.h"

namespace radix {

namespace {

bool IsComment(const std::string& line) { return line.empty() || line[0] == '\''; }

bool IsSectionEnd(const std::string& line) { return !line.empty() && line[0] == '}'; }

}  // namespace

HelpText::HelpText(std::string_view bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    std::string line;
    while (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n') {
      // Characters past the limit are dropped but still stepped over, so the rest of a long line
      // does not turn into a line of its own.
      if (line.size() < kLongestLine) line += bytes[at];
      ++at;
    }
    // Steps past the CR or LF that stopped the inner loop, and past an LF right after a CR, so CR
    // LF counts as one ending.
    if (at < bytes.size() && bytes[at++] == '\r' && at < bytes.size() && bytes[at] == '\n') ++at;
    if (!IsComment(line)) lines_.push_back(std::move(line));
  }
}

std::optional<HelpSection> HelpText::Section(const std::string& path) const {
  const std::string header = "{" + path;
  size_t at = 0;
  while (at < lines_.size() && lines_[at] != header) ++at;
  if (at == lines_.size()) return std::nullopt;
  HelpSection section{{}, false};
  // The first ++at skips the header itself.
  while (++at < lines_.size() && !section.ended) {
    section.lines.push_back(lines_[at]);
    section.ended = IsSectionEnd(lines_[at]);
  }
  return section;
}

bool IsHelpItemLine(const std::string& line) { return !line.empty() && (line[0] == '[' || line[0] == '('); }

HelpItem HelpItemOf(const std::string& line) {
  // The brackets around an item's text, whatever its last character is.
  std::string text = line.size() >= 2 ? line.substr(1, line.size() - 2) : "";
  return {std::move(text), line[0] == '(' ? HelpItemKind::kPage : HelpItemKind::kMenu};
}

std::vector<HelpItem> HelpMenuItems(const HelpSection& section) {
  std::vector<HelpItem> items;
  for (const std::string& line : section.lines) {
    if (IsHelpItemLine(line) && items.size() < kMostHelpItems) items.push_back(HelpItemOf(line));
  }
  return items;
}

}  // namespace radix
