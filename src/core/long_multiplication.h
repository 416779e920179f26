// Multiplication of two signed numerals in a base: the sign, the count of
// fraction digits, and the magnitudes multiplied as whole numbers in rows.
#pragma once

#include <string>

#include "core/text_sink.h"

namespace radix {

// The steps from the sign of the product (the sign block of result_sign.h) to
// "окончательный результат равен: " and the product (on the next line when one
// line would be too wide), which it gives. A 0 digit of b adds no row; a
// product below 1 has nothing before its point.
std::string MultiplyLong(int base, const std::string& a, const std::string& b, TextSink& steps);

}  // namespace radix
