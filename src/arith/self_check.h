// The self-checks of the arithmetic done in the base by way of decimal: the
// exact value of the result numeral against the same operation done exactly on
// the values of the operand numerals, as the base holds them. A fraction that
// the conversion into the base cut short does not make a check fail.
#pragma once

#include <cstdint>
#include <string>

// The sum must be exactly a + b.
bool SumIsRight(uint8_t base, const std::string& a, const std::string& b, const std::string& sum);
// The product must be exactly a * b.
bool ProductIsRight(uint8_t base, const std::string& a, const std::string& b, const std::string& product);
// The quotient, cut after its last digit place, must have the sign of a / b,
// must not be larger in magnitude, and may be smaller by at most one unit of
// that place.
bool QuotientIsRight(uint8_t base, const std::string& a, const std::string& b, const std::string& quotient);
