// Octal or hexadecimal to binary, digit by digit.
#pragma once

#include <cstdint>
#include <string>

void ConvertOctalHexToBinary(uint8_t base);  // base 8 or 16

// The four binary digits of a digit "0" to "9", "A" to "F" or "a" to "f";
// any other character reads as the digit 0.
std::string DigitBitGroup(char digit);
