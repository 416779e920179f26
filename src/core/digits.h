// Digit characters and values, and the Russian stems that name the bases.
#pragma once

#include <cstdint>
#include <string>

namespace radix {

// 0..9 as "0".."9", 10..16 as "A".."G". Inline, as DigitValue: every column of
// the worked arithmetic goes through them.
inline char DigitChar(int8_t value) {
  if (value >= 0 && value <= 9) return static_cast<char>('0' + value);
  if (value >= 10 && value <= 16) return static_cast<char>(55 + value);
  return '?';
}

// "0".."9", "A".."F" or "a".."f"; 0 for anything else.
inline uint8_t DigitValue(char ch) {
  if (ch >= '0' && ch <= '9') return static_cast<uint8_t>(ch - '0');
  if (ch >= 'A' && ch <= 'F') return static_cast<uint8_t>(ch - 55);
  if (ch >= 'a' && ch <= 'f') return static_cast<uint8_t>(ch - 'a' + 10);
  return 0;
}

std::string BaseNameForScreen(uint8_t base);  // CP866 stem, "дво" for 2
std::string BaseNameForFile(uint8_t base);    // CP1251 stem

}  // namespace radix
