// Division of two numbers in any base by long division in the corner layout.
#pragma once

#include <cstdint>

void DivideNumbers(uint8_t Base, bool Direct);
