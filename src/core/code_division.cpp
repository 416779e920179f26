#include "core/code_division.h"

#include <algorithm>

#include "core/code_pages.h"
#include "core/column_addition.h"
#include "core/digit_strings.h"
#include "core/long_division.h"
#include "core/numeral.h"
#include "core/page_layout.h"
#include "core/page_width.h"
#include "core/result_sign.h"

namespace radix {

namespace {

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

// Each step's column stands one place further to the right than the one
// before, the stair beginning again at the left margin when a column would
// pass the page (a column is its codes and the slot of the "+").
int StairIndent(int step, size_t width) {
  const int room = kWidestLine - static_cast<int>(width) - 2;
  return room > 0 ? step % (room + 1) : 0;
}

CodeQuotient DivideWithoutRestoring(std::string remainder, const std::string& direct, const std::string& complement,
                                    const CodeRowsStop& stop, TextSink& steps) {
  const size_t width = remainder.size();
  CodeQuotient result{"0.", {}};
  // A remainder that comes again (the start code, or one of the rows before)
  // begins the period of the quotient.
  const std::string start = remainder;
  bool period_seen = false;
  bool negative = false;
  for (int k = 1; k <= stop.digit_limit; ++k) {
    ShiftCodeLeft(remainder);
    const std::string& addend = negative ? direct : complement;
    const std::string shifted = remainder;
    remainder = ToWidth(AddDigitStrings(2, remainder, addend), width);
    WriteColumn({shifted, '+', addend, remainder}, StairIndent(k - 1, width), steps);
    steps.WriteLine();
    negative = remainder[0] != '0';
    result.quotient += negative ? '0' : '1';
    if (IsZeroNumeral(remainder)) {
      result.remainders.push_back(remainder);
      break;
    }
    period_seen = period_seen || remainder == start ||
                  std::find(result.remainders.begin(), result.remainders.end(), remainder) != result.remainders.end();
    result.remainders.push_back(remainder);
    if (period_seen && k >= stop.least_digits) break;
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

CodeQuotient DivideInCodes(const DivisionCodes& codes, const CodeRowsStop& stop, TextSink& steps) {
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
  CodeQuotient result = DivideWithoutRestoring(codes.remainder, codes.direct, codes.complement, stop, steps);
  steps.WriteLine();
  if (sign == 1) result.quotient.insert(0, "-");
  WriteWithin(FileText("окончательный результат равен:"), NormalNumeral(result.quotient), steps);
  return result;
}

int ScalingPower(const Real& dividend, const Real& divisor) {
  int power = 0;
  for (Real scaled = abs(divisor); scaled <= abs(dividend); scaled *= 2) ++power;
  return power;
}

std::string ShiftPoint(const std::string& numeral, int power) {
  std::string digits = numeral;
  const bool negative = TakeSign(digits);
  const size_t point = IntegerLength(digits);
  if (point < digits.size()) digits.erase(point, 1);
  // Zeros on both sides so that the point can go wherever the power takes it.
  const size_t padding = static_cast<size_t>(power < 0 ? -power : power);
  digits = std::string(padding, '0') + digits + std::string(padding, '0');
  digits.insert(static_cast<size_t>(static_cast<int>(point + padding) + power), ".");
  return NormalNumeral((negative ? "-" : "") + digits);
}

void WriteScaling(const std::string& dividend, const std::string& divisor, int power, const std::string& scaled,
                  TextSink& steps) {
  if (power == 0) return;
  WriteWords(FileText("так как число ") + dividend + FileText(" по модулю не меньше числа ") + divisor +
                 FileText(", то применим"),
             steps);
  steps.WriteLine(FileText("масштабирующий коэффициент 2 ^ ") + std::to_string(power));
  steps.WriteLine();
  WriteWords(FileText("получим числа: ") + dividend + FileText(" и ") + scaled, steps);
  steps.WriteLine();
}

void WriteScalingUndone(const std::string& quotient, int power, const std::string& result, TextSink& steps) {
  if (power == 0) return;
  WriteEquality(quotient + " * 2 ^ " + std::to_string(power) + " = " + result, steps);
}

}  // namespace radix
