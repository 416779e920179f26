// Digit characters and values, and the Russian stems that name the bases.
#pragma once

#include <cstdint>
#include <string>

namespace radix {

char DigitChar(int8_t value);                 // 0..9 as "0".."9", 10..16 as "A".."G"
uint8_t DigitValue(char ch);                  // "0".."9", "A".."F" or "a".."f"; 0 for anything else
std::string BaseNameForScreen(uint8_t base);  // CP866 stem, "дво" for 2
std::string BaseNameForFile(uint8_t base);    // CP1251 stem

}  // namespace radix
