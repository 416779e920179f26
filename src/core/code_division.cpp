#include "core/code_division.h"

#include "core/code_pages.h"
#include "core/column_addition.h"
#include "core/digit_strings.h"
#include "core/long_division.h"
#include "core/numeral.h"
#include "core/result_sign.h"

namespace radix {

namespace {

// The scaling lines always show three digits after the point.
constexpr int kScalingDigits = 3;

// A magnitude in the form the codes need: the integer part is never empty and
// a point with no digit after it is dropped (.1 gives 0.1, 1. gives 1), so that
// both codes keep the frame of a sign digit and a point.
std::string CodeMagnitude(const std::string& numeral) {
  std::string magnitude = WithoutSign(numeral);
  if (magnitude.empty() || magnitude[0] == '.') magnitude.insert(0, "0");
  if (magnitude.back() == '.') magnitude.pop_back();
  return magnitude;
}

void PadFraction(std::string& numeral, size_t digits) {
  size_t have = FractionLength(numeral);
  if (have >= digits) return;
  if (numeral.find('.') == std::string::npos) numeral += '.';
  numeral.append(digits - have, '0');
}

// A code sum brought back to the width of the codes: a carry out of the sign
// digit is dropped, and a leading 0 that the sum lost is put back.
std::string ToWidth(const std::string& sum, size_t width) {
  if (sum.size() >= width) return sum.substr(sum.size() - width);
  return std::string(width - sum.size(), '0') + sum;
}

CodeQuotient DivideWithoutRestoring(std::string remainder, const std::string& direct, const std::string& complement,
                                    int fraction_digit_limit, TextSink& steps) {
  const size_t width = remainder.size();
  CodeQuotient result{"0.", {}};
  bool negative = false;
  for (int k = 1; k <= fraction_digit_limit; ++k) {
    ShiftCodeLeft(remainder);
    const std::string& addend = negative ? direct : complement;
    const std::string shifted = remainder;
    remainder = ToWidth(AddDigitStrings(2, remainder, addend), width);
    // Each step's column stands one place further to the right.
    WriteColumn({shifted, '+', addend, remainder}, k - 1, steps);
    steps.WriteLine();
    negative = remainder[0] != '0';
    result.quotient += negative ? '0' : '1';
    result.remainders.push_back(remainder);
    if (IsZeroNumeral(remainder)) break;
  }
  return result;
}

}  // namespace

AlignedMagnitudes AlignForCodes(const std::string& dividend, const std::string& divisor) {
  AlignedMagnitudes aligned{CodeMagnitude(dividend), CodeMagnitude(divisor)};
  std::string& a = aligned.dividend;
  std::string& b = aligned.divisor;
  const size_t ia = IntegerLength(a);
  const size_t ib = IntegerLength(b);
  if (ia < ib) a.insert(0, ib - ia, '0');
  if (ib < ia) b.insert(0, ia - ib, '0');
  PadFraction(a, FractionLength(b));
  PadFraction(b, FractionLength(a));
  return aligned;
}

CodeQuotient DivideInCodes(const DivisionCodes& codes, int fraction_digit_limit, TextSink& steps) {
  steps.WriteLine();
  WriteDirectCodes(codes.dividend, codes.divisor, steps);
  const int sign = WriteResultSign(codes.dividend[0] == '1' ? 1 : 0, codes.divisor[0] == '1' ? 1 : 0, steps);
  steps.WriteLine();
  steps.WriteLine(FileText("выровняем разряды:"));
  steps.WriteLine();
  steps.WriteLine("[A] = " + codes.remainder);
  steps.WriteLine("[B] = " + codes.direct);
  steps.WriteLine();
  steps.WriteLine(FileText("получим прямой и дополнительный коды делителя"));
  steps.WriteLine();
  steps.WriteLine(FileText("[B]пк = ") + codes.direct);
  steps.WriteLine(FileText("[B]дк = ") + codes.complement);
  steps.WriteLine();
  CodeQuotient result =
      DivideWithoutRestoring(codes.remainder, codes.direct, codes.complement, fraction_digit_limit, steps);
  steps.WriteLine();
  if (sign == 1) result.quotient.insert(0, "-");
  steps.WriteLine(FileText("окончательный результат равен: ") + NormalNumeral(result.quotient));
  return result;
}

DivisorScaling ScaleDivisor(const Real& x, const Real& y) {
  DivisorScaling scaling{y};
  while (abs(x) > abs(scaling.y)) {
    scaling.y *= 10;
    scaling.coefficient *= 10;
  }
  return scaling;
}

void WriteScaling(const Real& x, const DivisorScaling& scaling, TextSink& steps) {
  if (scaling.coefficient == 1) return;
  steps.WriteLine(FileText("так как число ") + RealToText(x, kScalingDigits) + FileText(" по модулю больше числа ") +
                  RealToText(scaling.y / scaling.coefficient, kScalingDigits) + FileText(", то применим"));
  steps.WriteLine(FileText("масштабирующий коэффициент ") + scaling.coefficient.str());
  steps.WriteLine();
  steps.WriteLine(FileText("получим числа: ") + RealToText(x, kScalingDigits) + FileText(" и ") +
                  RealToText(scaling.y, kScalingDigits));
  steps.WriteLine();
}

}  // namespace radix
