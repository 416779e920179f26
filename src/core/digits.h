// Digit characters and values of the bases up to 36: 0-9 and A-Z, letters
// of either case read alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace radix {

// 0..9 as "0".."9", 10..35 as "A".."Z", anything else as "?". Inline, as
// DigitValue, and read from a table: every column of the worked arithmetic
// goes through them, and a test of the digit's range per column would be
// guessed wrong about half the time.
inline constexpr char kDigitChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The highest base whose every digit has a character of its own.
inline constexpr int kHighestLetteredBase = sizeof kDigitChars - 1;

inline char DigitChar(int8_t value) { return value >= 0 && value < kHighestLetteredBase ? kDigitChars[value] : '?'; }

// The value of every byte as a digit: its value for "0".."9", "A".."Z" and
// "a".."z", -1 for any other byte.
inline constexpr std::array<int8_t, 256> kDigitValuesOrNone = [] {
  std::array<int8_t, 256> values{};
  values.fill(-1);
  for (int value = 0; value < kHighestLetteredBase; ++value) {
    values[static_cast<unsigned char>(kDigitChars[value])] = static_cast<int8_t>(value);
    if (value >= 10) values[static_cast<unsigned char>('a' + value - 10)] = static_cast<int8_t>(value);
  }
  return values;
}();

// The same with 0 for a byte that is no digit.
inline constexpr std::array<uint8_t, 256> kDigitValues = [] {
  std::array<uint8_t, 256> values{};
  for (int ch = 0; ch < 256; ++ch)
    values[ch] = static_cast<uint8_t>(kDigitValuesOrNone[ch] < 0 ? 0 : kDigitValuesOrNone[ch]);
  return values;
}();

inline uint8_t DigitValue(char ch) { return kDigitValues[static_cast<unsigned char>(ch)]; }
// The value of a digit character, or -1 for a character that is no digit.
inline int DigitValueOrNone(char ch) { return kDigitValuesOrNone[static_cast<unsigned char>(ch)]; }
inline bool IsDigitChar(char ch) { return DigitValueOrNone(ch) >= 0; }

// A digit of the base as a page writes it: "7", "C", and past base 36, where
// digits have no characters, its decimal value in brackets: "(40)".
inline std::string DigitText(int value, int base) {
  if (base > kHighestLetteredBase) return "(" + std::to_string(value) + ")";
  return std::string(1, DigitChar(static_cast<int8_t>(value)));
}

}  // namespace radix
