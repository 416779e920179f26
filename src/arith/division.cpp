#include "arith/division.h"

#include <algorithm>
#include <string>

#include "core/digit_strings.h"
#include "arith/division_support.h"
#include "core/digits.h"
#include "common/number_input.h"
#include "core/real.h"
#include "common/reports.h"
#include "convert/convert_from_decimal.h"
#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "settings/settings.h"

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
  bool pointDone = false;
};

int Length(const std::string& text) { return static_cast<int>(text.size()); }

void WriteBlanks(TextFile& report, int count) { WriteRepeated(report, std::max(count, 0), ' '); }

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

// Removes a leading "-" and gives the sign digit: 1 for minus, 0 for plus.
uint8_t TakeSign(std::string& numeral) {
  if (numeral.empty() || numeral[0] != '-') return 0;
  numeral.erase(0, 1);
  return 1;
}

void WriteSigns(TextFile& report, uint8_t sa, uint8_t sb) {
  report.WriteLine();
  report.WriteLine(FileText("получим знак результата:"));
  report.WriteLine();
  report.WriteLine(std::to_string(sa) + " xor " + std::to_string(sb) + " = " + std::to_string(sa ^ sb));
  report.WriteLine();
}

// Multiplies the dividend by the base until it is not smaller than the
// divisor, so that the first place that gives a digit stands before the point.
int ScaleDividend(std::string& dividend, const std::string& divisor) {
  int shift = 0;
  while (CompareMagnitudes(dividend, divisor) == 2) {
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
      s.pointDone = true;
      ++s.indent;
      if (s.np > Length(s.A)) return false;
    }
    std::string partial = s.A.substr(0, s.np);
    for (digit = s.base - 1; digit >= 1; --digit) {
      product = MultiplyByDigit(s.base, s.B, DigitChar(static_cast<int8_t>(digit)));
      if (CompareMagnitudes(partial, product) == 1) return true;
    }
    s.Q += '0';
    ++s.np;
  }
  return false;
}

// The head of the corner: the first product beside the rule under the
// divisor, then the rule under the dividend beside the quotient as it stands.
void WriteFirstProduct(TextFile& report, LongDivision& s, const std::string& product) {
  report.Write(product);
  WriteBlanks(report, Length(s.A) - Length(product));
  report.Write("|");
  WriteRepeated(report, std::max(Length(s.B), Length(s.Q)), '-');
  report.WriteLine();
  WriteRepeated(report, s.rule, '-');
  report.WriteLine("|" + s.Q);
  s.Q.clear();
}

void WriteLaterProduct(TextFile& report, const LongDivision& s, const std::string& product) {
  report.WriteLine();
  WriteBlanks(report, s.indent);
  report.WriteLine(product);
  WriteBlanks(report, s.indent);
  WriteRepeated(report, s.rule, '-');
  report.WriteLine();
}

// The places of a numeral after position j (from 1) and before its point.
int PlacesBeforePoint(const std::string& numeral, int j) {
  size_t point = numeral.find('.');
  int end = point == std::string::npos ? Length(numeral) : static_cast<int>(point);
  return std::max(end - j, 0);
}

// Writes the product of the digit found at np, subtracts it from A with as
// many zeros as A has places after np, and leaves the remainder's row open.
void SubtractProduct(TextFile& report, LongDivision& s, int digit, std::string product) {
  const int j = s.np;
  const int prev = Length(s.A);
  if (s.steps == 0) {
    WriteFirstProduct(report, s, product);
  } else {
    WriteLaterProduct(report, s, product);
  }
  while (CompareMagnitudes(s.A, product) == 1) product += '0';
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
  WriteBlanks(report, s.indent);
  report.Write(s.A.substr(0, std::clamp(s.np, 0, length)));
  if (s.pointDone || s.steps == 0) ++s.steps;
}

void BringDownZero(TextFile& report, LongDivision& s) {
  s.A += '0';
  report.Write("0");
  if (!s.pointDone) {
    s.Q += '.';
    s.pointDone = true;
  }
  ++s.rule;
}

// The corner layout from its first row: the quotient of dividend by divisor
// (the divisor whole, the dividend not smaller), digit by digit until the
// remainder is zero or the digits after the point reach their limit. Q is what
// the head shows beside the first rule.
std::string DivideLong(TextFile& report, uint8_t base, const std::string& dividend,
                       const std::string& divisor, const std::string& Q) {
  LongDivision s{base, dividend, divisor, Q};
  s.rule = Length(dividend);
  report.WriteLine(dividend + "|" + divisor);
  const int limit = FractionDigitLimit(base);
  while (s.steps <= limit && !IsZeroNumeral(s.A)) {
    int digit = 0;
    std::string product;
    if (FindNextDigit(s, digit, product)) {
      SubtractProduct(report, s, digit, product);
    } else {
      BringDownZero(report, s);
    }
  }
  report.WriteLine();
  report.WriteLine();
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

// The magnitudes divided, from the first row of the corner to the result line.
// A dividend of value zero has no digit to find: its quotient is 0.
std::string DivideMagnitudes(TextFile& report, uint8_t base, std::string A, const std::string& B,
                             const std::string& Q) {
  report.WriteLine(FileText("поделим модули чисел:"));
  report.WriteLine();
  if (IsZeroNumeral(A)) {
    report.WriteLine(A + "|" + B);
    report.WriteLine();
    return "0";
  }
  int shift = ScaleDividend(A, B);
  std::string quotient = DivideLong(report, base, A, B, Q);
  UndoScaling(quotient, shift);
  return quotient;
}

// The two decimal numbers. Their quotient is converted into the base as well,
// so a pair whose quotient is too large for the conversion is asked again.
void AskDecimalOperands(Real& x, Real& y) {
  for (;;) {
    AskLadderDecimal(1, x);
    AskLadderDecimal(2, y);
    if (y == 0 || FitsLadder(x / y)) return;
    Con().SetColor(Settings.ErrorColor);
    Con().WriteLine(ScreenText("ОШИБКА, частное слишком велико, по модулю оно должно быть меньше 2^63"));
    Con().SetColor(Settings.MainColor);
  }
}

}  // namespace

void DivideNumbers(uint8_t Base, bool Direct) {
  const std::string name = NextReportName();
  TextFile report;
  report.Create(name);
  if (Base == 0) AskBase(Base);
  const int precision = EffectivePrecision();
  std::string A;
  std::string B;
  std::string Q;
  DecimalDivision given;
  if (Direct) {
    const TypedNumber a = AskNumber(1, Base);
    const TypedNumber b = AskNumber(2, Base);
    A = a.numeral;
    B = b.numeral;
    report.WriteLine(FileText("даны числа: ") + a.text + FileText(" и ") + b.text);
    if (IsZeroNumeral(B)) {
      report.Close();
      ShowDivisionByZero();
    }
  } else {
    Real& x = given.x;
    Real& y = given.y;
    AskDecimalOperands(x, y);
    report.WriteLine(FileText("даны числа: ") + RealToText(x, precision) + FileText(" и ") +
                     RealToText(y, precision));
    report.Close();
    A = "0";
    if (x != 0) ConvertFromDecimal(Base, x, A, true);
    if (y == 0) ShowDivisionByZero();
    ConvertFromDecimal(Base, y, B, true);
    given.a = A;
    given.b = B;
    report.OpenAppend(name);
    Q = "0";
    if (x != 0) ConvertFromDecimal(Base, x / y, Q, false);
  }
  MakeDivisorWhole(A, B);
  const uint8_t sa = TakeSign(A);
  const uint8_t sb = TakeSign(B);
  WriteSigns(report, sa, sb);
  std::string quotient = DivideMagnitudes(report, Base, A, B, Q);
  // A zero quotient is written 0 whatever the signs.
  if ((sa ^ sb) == 1 && quotient != "0") quotient.insert(0, "-");
  report.WriteLine(FileText("окончательный результат равен: ") + quotient);
  if (Direct) {
    FinishDirectDivision(report, name);
    ChooseNextStep("2/6/", "2/");
  } else {
    CheckQuotient(report, name, Base, given, quotient);
    ChooseNextStep("2/5/", "2/");
  }
}
