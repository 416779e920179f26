#include "core/character_names.h"

#include <array>
#include <cstdio>

#include "core/code_pages.h"

namespace radix {

namespace {

constexpr std::array<const char*, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",  "VT",  "FF", "CR", "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US",
};
constexpr char32_t kDelete = 127;

bool IsControl(char32_t ch) { return ch < kControlNames.size() || ch == kDelete; }

std::string ControlName(char32_t ch) { return ch == kDelete ? "DEL" : kControlNames[ch]; }

constexpr unsigned char kUnusedWindowsCode = 0x98;

}  // namespace

std::string UnicodeNumber(char32_t ch) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
  return text;
}

std::string ReportTextForScreen(std::string_view file_text) {
  std::string screen;
  screen.reserve(file_text.size());
  for (const char byte : file_text) {
    const auto code = static_cast<unsigned char>(byte);
    if (code == kUnusedWindowsCode) {
      screen += '?';
      continue;
    }
    const char32_t ch = WindowsCharToUnicode(code);
    const int dos = UnicodeToDosChar(ch);
    if (dos >= 32 && dos != static_cast<int>(kDelete)) {
      screen += static_cast<char>(dos);
    } else {
      screen += UnicodeNumber(ch);
    }
  }
  return screen;
}

std::string CharacterForReport(char32_t ch) {
  if (IsControl(ch)) return ControlName(ch);
  const int code = UnicodeToWindowsChar(ch);
  if (code < 0) return UnicodeNumber(ch);
  return std::string(1, static_cast<char>(code));
}

std::string CharacterInText(char32_t ch) {
  return IsControl(ch) ? "<" + ControlName(ch) + ">" : CharacterForReport(ch);
}

}  // namespace radix
