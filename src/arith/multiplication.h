// Multiplication of two numbers in any base, directly or by way of decimal.
#pragma once

#include <cstdint>

void MultiplyNumbers(uint8_t Base, bool Direct);
