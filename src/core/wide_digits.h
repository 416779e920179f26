// The digits of bases up to 36: 0-9 and A-Z, letters of either case, as the
// exam's tasks on unknown digits and bases write them. Past base 36 a digit
// has no character: it is named by its decimal value in brackets.
#pragma once

#include <string>

namespace radix {

inline constexpr int kHighestLetteredBase = 36;

// The value of a digit character, or -1 for a character that is no digit.
inline int WideDigitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 10;
  return -1;
}

// A digit of the base as the page writes it: "7", "C", and past base 36 "(40)".
inline std::string WideDigitText(int value, int base) {
  if (base > kHighestLetteredBase) return "(" + std::to_string(value) + ")";
  return std::string(1, static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10));
}

}  // namespace radix
