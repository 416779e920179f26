#include "app/help_source.h"

#include "core/code_pages.h"

namespace radix {

namespace {

// The line's CP866 bytes; false when a character has no place on the screen.
bool ToScreenLine(std::string_view line, std::string& dos) {
  size_t pos = 0;
  while (pos < line.size()) {
    char32_t ch = DecodeUtf8(line, pos);
    int code = UnicodeToDosChar(ch);
    if (code < 0 || ch < 32 || ch == 127) return false;
    dos += static_cast<char>(code);
  }
  return true;
}

}  // namespace

bool MakeHelpDat(std::string_view source, std::string& dat, std::string& error) {
  dat.clear();
  int number = 0;
  while (!source.empty()) {
    ++number;
    size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!ToScreenLine(line, dat)) {
      error = "line " + std::to_string(number) + ": a character that CP866 lacks or a control character";
      return false;
    }
    dat += "\r\n";
  }
  return true;
}

}  // namespace radix
