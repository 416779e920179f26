#include "core/long_division.h"

#include <algorithm>

#include "core/code_pages.h"
#include "core/digit_strings.h"
#include "core/digits.h"
#include "core/numeral.h"
#include "core/result_sign.h"

namespace radix {

namespace {

// The long division as it goes: the partial remainder A (the dividend at the
// start), the whole divisor B, the quotient Q, the position np of the next place
// of A to bring in, and the indent and rule length that place the rows.
struct LongDivision {
  uint8_t base;
  std::string A;
  std::string B;
  std::string Q;
  int np = 1;
  int steps = 0;  // digits found, counted from the first one after the point
  int indent = 0;
  int rule = 0;
  bool point_done = false;
};

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// The numeral times the base: its point moves one place to the right and is
// dropped when it would come last, or a 0 is appended. 1.52 gives 15.2, 1.5
// gives 15, 15. and 15 give 150.
void MultiplyByBase(std::string& numeral) {
  if (!numeral.empty() && numeral.back() == '.') numeral.pop_back();
  size_t point = numeral.find('.');
  if (point == std::string::npos) {
    numeral += '0';
    return;
  }
  numeral.erase(point, 1);
  if (point + 1 < numeral.size()) numeral.insert(point + 1, 1, '.');
}

// Moves the divisor's point to its end, the dividend's point as many places.
void MakeDivisorWhole(std::string& dividend, std::string& divisor) {
  for (size_t point = divisor.find('.'); point != std::string::npos; point = divisor.find('.')) {
    if (point + 1 == divisor.size()) {
      divisor.pop_back();
      return;
    }
    std::swap(divisor[point], divisor[point + 1]);
    MultiplyByBase(dividend);
  }
}

// Multiplies the dividend by the base until it is not smaller than the
// divisor, so that the first place that gives a digit stands before the point.
int ScaleDividend(std::string& dividend, const std::string& divisor) {
  int shift = 0;
  while (CompareMagnitudes(dividend, divisor) < 0) {
    MultiplyByBase(dividend);
    ++shift;
  }
  return shift;
}

// Brings places of A into the partial dividend until one of them gives a digit
// other than 0 (product is then digit times B); each place that gives none
// puts a 0 into the quotient. False when no place of A is left.
bool FindNextDigit(LongDivision& s, int& digit, std::string& product) {
  while (s.np <= Length(s.A)) {
    if (s.A[s.np - 1] == '.') {
      s.A.erase(s.np - 1, 1);
      s.Q += '.';
      s.point_done = true;
      ++s.indent;
      if (s.np > Length(s.A)) return false;
    }
    std::string partial = s.A.substr(0, s.np);
    for (digit = s.base - 1; digit >= 1; --digit) {
      product = MultiplyByDigit(s.base, s.B, DigitChar(static_cast<int8_t>(digit)));
      if (CompareMagnitudes(partial, product) >= 0) return true;
    }
    s.Q += '0';
    ++s.np;
  }
  return false;
}

// The head of the corner: the first product beside the rule under the
// divisor, then the rule under the dividend beside the quotient as it stands.
void WriteFirstProduct(TextSink& steps, LongDivision& s, const std::string& product) {
  steps.Write(product);
  WriteBlanks(steps, Length(s.A) - Length(product));
  steps.Write("|");
  WriteRepeated(steps, std::max(Length(s.B), Length(s.Q)), '-');
  steps.WriteLine();
  WriteRepeated(steps, s.rule, '-');
  steps.WriteLine("|" + s.Q);
  s.Q.clear();
}

void WriteLaterProduct(TextSink& steps, const LongDivision& s, const std::string& product) {
  steps.WriteLine();
  WriteBlanks(steps, s.indent);
  steps.WriteLine(product);
  WriteBlanks(steps, s.indent);
  WriteRepeated(steps, s.rule, '-');
  steps.WriteLine();
}

// The places of a numeral after position j (from 1) and before its point.
int PlacesBeforePoint(const std::string& numeral, int j) {
  size_t point = numeral.find('.');
  int end = point == std::string::npos ? Length(numeral) : static_cast<int>(point);
  return std::max(end - j, 0);
}

// Writes the product of the digit found at np, subtracts it from A with as
// many zeros as A has places after np, and leaves the remainder's row open.
void SubtractProduct(TextSink& steps, LongDivision& s, int digit, std::string product) {
  const int j = s.np;
  const int prev = Length(s.A);
  if (s.steps == 0) {
    WriteFirstProduct(steps, s, product);
  } else {
    WriteLaterProduct(steps, s, product);
  }
  while (CompareMagnitudes(s.A, product) >= 0) product += '0';
  product.pop_back();
  const std::string old = s.A;
  s.A = AddDigitStrings(s.base, s.A, "-" + product);
  const int length = Length(s.A);
  s.indent += prev - length;
  s.rule += length - prev;
  s.Q += DigitChar(static_cast<int8_t>(digit));
  const bool zero = IsZeroNumeral(s.A);
  if (zero) s.Q.append(PlacesBeforePoint(old, j), '0');
  s.np = length - (prev - j) + 1;
  if (!zero && s.np < 1) {
    // The subtraction cut off leading zeros of places not yet brought in.
    s.Q.append(1 - s.np, '0');
    s.np = 1;
  }
  WriteBlanks(steps, s.indent);
  steps.Write(s.A.substr(0, std::clamp(s.np, 0, length)));
  if (s.point_done || s.steps == 0) ++s.steps;
}

void BringDownZero(TextSink& steps, LongDivision& s) {
  s.A += '0';
  steps.Write("0");
  if (!s.point_done) {
    s.Q += '.';
    s.point_done = true;
  }
  ++s.rule;
}

// The corner layout from its first row: the quotient of dividend by divisor
// (the divisor whole, the dividend not smaller), digit by digit.
std::string WriteCorner(uint8_t base, const std::string& dividend, const std::string& divisor, const std::string& head,
                        int fraction_digit_limit, TextSink& steps) {
  LongDivision s{base, dividend, divisor, head};
  s.rule = Length(dividend);
  steps.WriteLine(dividend + "|" + divisor);
  while (s.steps <= fraction_digit_limit && !IsZeroNumeral(s.A)) {
    int digit = 0;
    std::string product;
    if (FindNextDigit(s, digit, product)) {
      SubtractProduct(steps, s, digit, product);
    } else {
      BringDownZero(steps, s);
    }
  }
  steps.WriteLine();
  steps.WriteLine();
  return s.Q;
}

// Divides the quotient by the base as often as the dividend was multiplied by it.
void UndoScaling(std::string& Q, int shift) {
  if (shift == 0) return;
  size_t point = Q.find('.');
  int k = Length(Q);
  if (point != std::string::npos) {
    Q.erase(point, 1);
    k = static_cast<int>(point);
  }
  for (; k <= shift; ++k) Q.insert(0, 1, '0');
  Q.insert(k - shift, 1, '.');
}

// The magnitudes divided, from the heading to the line after the corner.
// A dividend of value zero has no digit to find: its quotient is 0.
std::string DivideMagnitudes(uint8_t base, std::string A, const std::string& B, const std::string& head,
                             int fraction_digit_limit, TextSink& steps) {
  steps.WriteLine(FileText("поделим модули чисел:"));
  steps.WriteLine();
  if (IsZeroNumeral(A)) {
    steps.WriteLine(A + "|" + B);
    steps.WriteLine();
    return "0";
  }
  const int shift = ScaleDividend(A, B);
  std::string quotient = WriteCorner(base, A, B, head, fraction_digit_limit, steps);
  UndoScaling(quotient, shift);
  return quotient;
}

}  // namespace

bool IsZeroNumeral(const std::string& numeral) {
  return std::all_of(numeral.begin(), numeral.end(), [](char ch) { return DigitValue(ch) == 0; });
}

std::string DivideLong(int base, std::string dividend, std::string divisor, const std::string& head,
                       int fraction_digit_limit, TextSink& steps) {
  MakeDivisorWhole(dividend, divisor);
  const int sign_a = TakeSign(dividend) ? 1 : 0;
  const int sign_b = TakeSign(divisor) ? 1 : 0;
  steps.WriteLine();
  const int sign = WriteResultSign(sign_a, sign_b, steps);
  steps.WriteLine();
  std::string quotient =
      DivideMagnitudes(static_cast<uint8_t>(base), dividend, divisor, head, fraction_digit_limit, steps);
  if (sign == 1 && quotient != "0") quotient = "-" + quotient;
  steps.WriteLine(FileText("окончательный результат равен: ") + quotient);
  return quotient;
}

}  // namespace radix
