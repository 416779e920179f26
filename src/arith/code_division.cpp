#include "arith/code_division.h"

void DivideBinaryWithCodes(bool) {}
