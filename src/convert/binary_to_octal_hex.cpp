#include "convert/binary_to_octal_hex.h"

void ConvertBinaryToOctalHex(uint8_t) {}
