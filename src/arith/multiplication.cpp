#include "arith/multiplication.h"

void MultiplyNumbers(uint8_t, bool) {}
