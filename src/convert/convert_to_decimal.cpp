#include "convert/convert_to_decimal.h"

void ConvertToDecimal(uint8_t, std::string, Real& Value, bool) { Value = 0; }
