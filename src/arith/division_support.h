// What the two divisions share: the zero test, and the
// ending with or without the self-check against decimal arithmetic.
#pragma once

#include <cstdint>
#include <string>

#include "core/real.h"

class TextFile;

// Whether every digit of a numeral reads as 0 (points, signs and other
// characters read as 0 too; an empty numeral is zero).
bool IsZeroNumeral(const std::string& numeral);

// The end of a direct division: the closing message, the report closed.
void FinishDirectDivision(TextFile& report, const std::string& name);

// A division by way of decimal: the decimal operands, their numerals in the
// base, and the coefficient by which the divisor y was scaled (1 for none).
struct DecimalDivision {
  Real x;
  Real y;
  std::string a;
  std::string b;
  BigInt coefficient = 1;
};

// The end of a division by way of decimal, after the result line: the quotient
// converted back to decimal into the report, the comparison with x / y (and,
// for a scaled divisor, the line that undoes the scaling), the closing message
// or, when the division in the base went wrong, the mismatch message; the
// report closed.
void CheckQuotient(TextFile& report, const std::string& name, uint8_t base, const DecimalDivision& given,
                   const std::string& quotient);
