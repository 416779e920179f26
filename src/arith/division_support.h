// What the two divisions share: the zero test, and the
// ending with or without the self-check against decimal arithmetic.
#pragma once

#include <cstdint>
#include <string>

#include "common/real.h"

class TextFile;

// Whether every digit of a numeral reads as 0 (points, signs and other
// characters read as 0 too; an empty numeral is zero).
bool IsZeroNumeral(const std::string& numeral);

// The end of a direct division: the closing message, the report closed.
void FinishDirectDivision(TextFile& report, const std::string& name);

// The end of a division by way of decimal, after the result line: the quotient
// converted back to decimal into the report, the comparison with x / y, the
// closing message or the mismatch message, the report closed.
void CheckQuotient(TextFile& report, const std::string& name, uint8_t base, const std::string& quotient,
                   Real x, Real y);
