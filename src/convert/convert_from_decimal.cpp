#include "convert/convert_from_decimal.h"

void ConvertFromDecimal(uint8_t, Real, std::string& Digits, bool) { Digits.clear(); }
