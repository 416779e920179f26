#include "convert/octal_hex_to_binary.h"

void ConvertOctalHexToBinary(uint8_t) {}
