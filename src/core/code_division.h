// Binary division without restoring the remainder, in direct and complement
// codes. A code is a sign digit, "." and the magnitude (0.101, 1.01.10). The
// quotient is below 1 in magnitude: the dividend must not be larger than the
// divisor, and the divisor must not be zero (the caller checks both).
#pragma once

#include <string>
#include <vector>

#include "core/real.h"
#include "core/text_sink.h"

namespace radix {

// The magnitudes of both numerals with the same number of places before and
// after the point, an integer part never empty and no point left last
// (.1 and 1. against 10 give 0.1 and 01 against 10).
struct AlignedMagnitudes {
  std::string dividend;
  std::string divisor;
};
AlignedMagnitudes AlignForCodes(const std::string& dividend, const std::string& divisor);

// The codes the division shows and works with.
struct DivisionCodes {
  std::string dividend;  // the direct codes of the numerals as given
  std::string divisor;
  std::string remainder;   // the direct code of the aligned dividend's magnitude
  std::string direct;      // the direct code of the aligned divisor's magnitude
  std::string complement;  // the complement code of minus that magnitude
};

struct CodeQuotient {
  std::string quotient;                 // with its sign: -0.101
  std::vector<std::string> remainders;  // the code of each new remainder, in order
};

// The steps from the direct codes of the numerals to "окончательный результат
// равен: " and the quotient: the sign, the aligned codes, the divisor's codes,
// then one row block for each digit of the quotient (the remainder shifted left,
// the divisor's complement code added after a remainder that is not negative,
// its direct code after a negative one, the new remainder, whose sign digit
// gives the digit), until a zero remainder or fraction_digit_limit digits.
CodeQuotient DivideInCodes(const DivisionCodes& codes, int fraction_digit_limit, TextSink& steps);

// By way of decimal the divisor y is multiplied by 10 until it is not smaller
// in magnitude than the dividend x, so that the quotient is below 1.
struct DivisorScaling {
  Real y;                  // the scaled divisor
  BigInt coefficient = 1;  // what y was multiplied by
};
DivisorScaling ScaleDivisor(const Real& x, const Real& y);

// The lines that tell of the scaling, with three digits after the point;
// nothing for a coefficient of 1.
void WriteScaling(const Real& x, const DivisorScaling& scaling, TextSink& steps);

}  // namespace radix
