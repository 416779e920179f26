#include "arith/division.h"

void DivideNumbers(uint8_t, bool) {}
