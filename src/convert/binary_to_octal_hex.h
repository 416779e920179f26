// Binary to octal or hexadecimal by groups of three or four bits.
#pragma once

#include <cstdint>
#include <string>

void ConvertBinaryToOctalHex(uint8_t base);  // base 8 or 16

// The digit of a group of three or four binary digits ("101" gives 5, "1111"
// gives F); a character other than "0" and "1" reads as the digit 0.
char BitGroupDigit(const std::string& group);
