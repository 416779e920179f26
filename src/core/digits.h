// Digit characters and values, and the Russian stems that name the bases.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace radix {

// 0..9 as "0".."9", 10..16 as "A".."G", anything else as "?". Inline, as
// DigitValue, and read from a table: every column of the worked arithmetic
// goes through them, and a test of the digit's range per column would be
// guessed wrong about half the time.
inline constexpr char kDigitChars[] = "0123456789ABCDEFG";

inline char DigitChar(int8_t value) { return value >= 0 && value <= 16 ? kDigitChars[value] : '?'; }

// The value of every byte as a digit: "0".."9", "A".."F" or "a".."f"; 0 for anything else.
inline constexpr std::array<uint8_t, 256> kDigitValues = [] {
  std::array<uint8_t, 256> values{};
  for (int ch = '0'; ch <= '9'; ++ch) values[ch] = static_cast<uint8_t>(ch - '0');
  for (int ch = 'A'; ch <= 'F'; ++ch) values[ch] = static_cast<uint8_t>(ch - 'A' + 10);
  for (int ch = 'a'; ch <= 'f'; ++ch) values[ch] = static_cast<uint8_t>(ch - 'a' + 10);
  return values;
}();

inline uint8_t DigitValue(char ch) { return kDigitValues[static_cast<unsigned char>(ch)]; }

std::string BaseNameForScreen(uint8_t base);  // CP866 stem, "дво" for 2
std::string BaseNameForFile(uint8_t base);    // CP1251 stem

}  // namespace radix
