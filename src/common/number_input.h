// The prompts for a base, a number in a base and a decimal number.
#pragma once

#include <cstdint>
#include <string>

#include "common/real.h"

// Asks until the answer is a base from 2 to 16.
void AskBase(uint8_t& base);
// Ordinal 1 asks for the first number, 2 for the second, anything else for "a" number.
void AskNumber(uint8_t Ordinal, uint8_t base, std::string& number);
// The value typed, cut towards zero to Precision digits after the point.
void AskDecimal(uint8_t Ordinal, Real& value);
