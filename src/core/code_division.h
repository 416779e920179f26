// Binary division without restoring the remainder, in direct and complement
// codes. A code is a sign digit, "." and the magnitude (0.101, 1.01.10). The
// quotient is below 1 in magnitude: a dividend not smaller than the divisor
// is divided by the divisor scaled by a power of two, and the quotient is
// scaled back. The divisor must not be zero (the caller checks it).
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

// Where the rows of the division stop: at a zero remainder; once a remainder
// has come again (the start code counts: the period of the quotient has then
// been seen whole) and at least least_digits digits stand after the point; or
// at digit_limit digits.
struct CodeRowsStop {
  int least_digits = 0;
  int digit_limit = 0;
};

// The steps from the direct codes of the numerals to "окончательный результат
// равен: " and the quotient (on the next line when one line would be too
// wide): the sign, the aligned codes, the divisor's codes,
// then one row block for each digit of the quotient (the remainder shifted left,
// the divisor's complement code added after a remainder that is not negative,
// its direct code after a negative one, the new remainder, whose sign digit
// gives the digit; each block a place further right, from the left margin
// again when it would pass the page), until the rows stop.
CodeQuotient DivideInCodes(const DivisionCodes& codes, const CodeRowsStop& stop, TextSink& steps);

// The least k for which divisor * 2 ^ k is larger in magnitude than the
// dividend (0 when the divisor already is); the divisor is not zero.
int ScalingPower(const Real& dividend, const Real& divisor);

// A numeral multiplied by 2 ^ power (divided for a negative power): its point
// moved power places to the right, in normal form ("11", 2 gives "1100";
// "1.1", -2 gives "0.011").
std::string ShiftPoint(const std::string& numeral, int power);

// The lines that tell of the scaling, the numbers as the page writes them:
// "так как число 6 по модулю не меньше числа 3, то применим",
// "масштабирующий коэффициент 2 ^ 2", an empty line, "получим числа: 6 и 12"
// and an empty line, a line too wide broken at its blanks (WriteWords);
// nothing for a power of 0.
void WriteScaling(const std::string& dividend, const std::string& divisor, int power, const std::string& scaled,
                  TextSink& steps);

// The quotient multiplied back: "0.1 * 2 ^ 2 = 10", broken after its "="
// when too wide (WriteEquality); nothing for a power of 0.
void WriteScalingUndone(const std::string& quotient, int power, const std::string& result, TextSink& steps);

}  // namespace radix
