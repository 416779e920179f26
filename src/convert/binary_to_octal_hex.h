// Binary to octal or hexadecimal by groups of three or four bits.
#pragma once

#include <cstdint>

#include "core/bit_groups.h"

void ConvertBinaryToOctalHex(uint8_t base);  // base 8 or 16
