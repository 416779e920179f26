// Octal or hexadecimal to binary, digit by digit.
#pragma once

#include <cstdint>

#include "core/bit_groups.h"

void ConvertOctalHexToBinary(uint8_t base);  // base 8 or 16
