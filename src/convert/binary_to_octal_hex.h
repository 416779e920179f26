// Binary to octal or hexadecimal by groups of three or four bits.
#pragma once

#include <cstdint>

void ConvertBinaryToOctalHex(uint8_t base);  // base 8 or 16
