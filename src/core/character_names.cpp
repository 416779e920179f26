#include "core/character_names.h"

#include <array>

#include "core/code_pages.h"

namespace radix {

namespace {

constexpr std::array<const char*, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",  "VT",  "FF", "CR", "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US",
};
constexpr unsigned char kDelete = 127;
constexpr unsigned char kWindowsUnused = 0x98;

}  // namespace

std::string CharacterForReport(char windows_char) {
  const unsigned char code = static_cast<unsigned char>(windows_char);
  if (code < kControlNames.size()) return kControlNames[code];
  if (code == kDelete) return "DEL";
  if (code == kWindowsUnused) return FileText("(нет символа)");
  return std::string(1, windows_char);
}

}  // namespace radix
