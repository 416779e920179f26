#include "arith/addition.h"

void AddNumbers(uint8_t, bool) {}
