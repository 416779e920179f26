// Octal or hexadecimal to binary, digit by digit.
#pragma once

#include <cstdint>

void ConvertOctalHexToBinary(uint8_t base);  // base 8 or 16
