#include "arith/code_division.h"

#include <string>

#include "core/digit_strings.h"
#include "arith/division_support.h"
#include "common/number_input.h"
#include "core/real.h"
#include "common/reports.h"
#include "convert/convert_from_decimal.h"
#include "convert/convert_to_decimal.h"
#include "convert/machine_codes.h"
#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

// The scaling lines always show three digits after the point.
constexpr int kScalingDigits = 3;

std::string WithoutSign(const std::string& numeral) {
  return !numeral.empty() && numeral[0] == '-' ? numeral.substr(1) : numeral;
}

bool DividendLarger(const std::string& dividend, const std::string& divisor) {
  return CompareMagnitudes(WithoutSign(divisor), WithoutSign(dividend)) == 2;
}

// The two binary numbers of the direct mode. The division gives only
// quotients below 1, so a dividend larger in magnitude than a divisor other
// than zero is refused and both numbers are asked again.
void AskBinaryOperands(TypedNumber& a, TypedNumber& b) {
  for (;;) {
    a = AskNumber(1, 2);
    b = AskNumber(2, 2);
    if (IsZeroNumeral(b.numeral) || !DividendLarger(a.numeral, b.numeral)) return;
    Con().SetColor(Settings.ErrorColor);
    Con().WriteLine(ScreenText("ОШИБКА, делимое не должно быть больше делителя по модулю"));
    Con().SetColor(Settings.MainColor);
  }
}

// The divisor multiplied by 10 until it is not smaller in magnitude than the
// dividend, and the coefficient it was multiplied by.
struct Scaling {
  Real y;
  BigInt coefficient = 1;
};

Scaling ScaleDivisor(const Real& x, const Real& y) {
  Scaling scaling{y};
  while (abs(x) > abs(scaling.y)) {
    scaling.y *= 10;
    scaling.coefficient *= 10;
  }
  return scaling;
}

void WriteScaling(TextFile& report, const Real& x, const Scaling& scaling) {
  if (scaling.coefficient == 1) return;
  report.WriteLine(FileText("так как число ") + RealToText(x, kScalingDigits) +
                   FileText(" по модулю больше числа ") +
                   RealToText(scaling.y / scaling.coefficient, kScalingDigits) + FileText(", то применим"));
  report.WriteLine(FileText("масштабирующий коэффициент ") + scaling.coefficient.str());
  report.WriteLine();
  report.WriteLine(FileText("получим числа: ") + RealToText(x, kScalingDigits) + FileText(" и ") +
                   RealToText(scaling.y, kScalingDigits));
  report.WriteLine();
}

// The two decimal numbers. The scaled divisor is converted to binary, so a
// pair whose scaled divisor is too large for the conversion is asked again.
void AskDecimalOperands(Real& x, Real& y) {
  for (;;) {
    AskLadderDecimal(1, x);
    AskLadderDecimal(2, y);
    if (y == 0 || FitsLadder(ScaleDivisor(x, y).y)) return;
    Con().SetColor(Settings.ErrorColor);
    Con().WriteLine(ScreenText("ОШИБКА, делимое слишком велико: делитель после масштабирования больше 2^63"));
    Con().SetColor(Settings.MainColor);
  }
}

// A magnitude in the form the codes need: the integer part is never empty and
// a point with no digit after it is dropped (.1 gives 0.1, 1. gives 1), so that
// both codes keep the frame of a sign digit and a point.
std::string CodeMagnitude(const std::string& numeral) {
  std::string magnitude = WithoutSign(numeral);
  if (magnitude.empty() || magnitude[0] == '.') magnitude.insert(0, "0");
  if (magnitude.back() == '.') magnitude.pop_back();
  return magnitude;
}

size_t IntegerLength(const std::string& numeral) {
  size_t point = numeral.find('.');
  return point == std::string::npos ? numeral.size() : point;
}

size_t FractionLength(const std::string& numeral) {
  size_t point = numeral.find('.');
  return point == std::string::npos ? 0 : numeral.size() - point - 1;
}

void PadFraction(std::string& numeral, size_t digits) {
  size_t have = FractionLength(numeral);
  if (have >= digits) return;
  if (numeral.find('.') == std::string::npos) numeral += '.';
  numeral.append(digits - have, '0');
}

// Gives both magnitudes the same number of places before and after the point.
void AlignDigits(std::string& a, std::string& b) {
  size_t ia = IntegerLength(a);
  size_t ib = IntegerLength(b);
  if (ia < ib) a.insert(0, ib - ia, '0');
  if (ib < ia) b.insert(0, ia - ib, '0');
  PadFraction(a, FractionLength(b));
  PadFraction(b, FractionLength(a));
}

void WriteBlanks(TextFile& report, int count) { WriteRepeated(report, count, ' '); }

// A code sum brought back to the width of the codes: a carry out of the sign
// digit is dropped, and a leading 0 that the sum lost is put back.
std::string ToWidth(const std::string& sum, size_t width) {
  if (sum.size() >= width) return sum.substr(sum.size() - width);
  return std::string(width - sum.size(), '0') + sum;
}

// Division without restoring the remainder, one row block for each digit of
// the quotient: the remainder shifted left, the divisor's code added (its
// complement code after a remainder that is not negative, its direct code
// after a negative one), the new remainder, whose sign digit gives the digit.
std::string DivideWithoutRestoring(TextFile& report, std::string remainder, const std::string& direct,
                                   const std::string& complement) {
  const size_t width = remainder.size();
  const int count = FractionDigitLimit(2);
  std::string quotient = "0.";
  bool negative = false;
  for (int k = 1; k <= count; ++k) {
    ShiftCodeLeft(remainder);
    WriteBlanks(report, k);
    report.WriteLine(remainder);
    const std::string& addend = negative ? direct : complement;
    WriteBlanks(report, k - 1);
    report.WriteLine("+" + addend);
    remainder = ToWidth(AddDigitStrings(2, remainder, addend), width);
    WriteBlanks(report, k);
    WriteRepeated(report, static_cast<int>(width), '-');
    report.WriteLine();
    WriteBlanks(report, k);
    report.WriteLine(remainder);
    report.WriteLine();
    negative = remainder[0] != '0';
    quotient += negative ? '0' : '1';
    // The remainder's value, worked out into the scratch file.
    Real value = 0;
    ConvertToDecimal(2, remainder, value, false);
    if (IsZeroNumeral(remainder)) break;
  }
  return quotient;
}

// From the direct codes of the two numbers to the result line.
std::string DivideInCodes(TextFile& report, std::string A, std::string B) {
  const std::string codeA = MakeBinaryCode(A, DirectCode);
  const std::string codeB = MakeBinaryCode(B, DirectCode);
  report.WriteLine();
  report.WriteLine(FileText("получим прямые коды чисел:"));
  report.WriteLine();
  report.WriteLine("[A] = " + codeA);
  report.WriteLine("[B] = " + codeB);
  report.WriteLine();
  const int sa = codeA[0] == '1' ? 1 : 0;
  const int sb = codeB[0] == '1' ? 1 : 0;
  report.WriteLine(FileText("получим знак результата:"));
  report.WriteLine();
  report.WriteLine(std::to_string(sa) + " xor " + std::to_string(sb) + " = " + std::to_string(sa ^ sb));
  report.WriteLine();
  A = CodeMagnitude(A);
  B = CodeMagnitude(B);
  report.WriteLine(FileText("выровняем разряды:"));
  report.WriteLine();
  AlignDigits(A, B);
  const std::string remainder = MakeBinaryCode(A, DirectCode);
  const std::string direct = MakeBinaryCode(B, DirectCode);
  report.WriteLine("[A] = " + remainder);
  report.WriteLine("[B] = " + direct);
  report.WriteLine();
  report.WriteLine(FileText("получим прямой и дополнительный коды делителя"));
  report.WriteLine();
  report.WriteLine(FileText("[B]пк = ") + direct);
  const std::string complement = MakeBinaryCode("-" + B, ComplementCode);
  report.WriteLine(FileText("[B]дк = ") + complement);
  report.WriteLine();
  std::string quotient = DivideWithoutRestoring(report, remainder, direct, complement);
  report.WriteLine();
  if ((sa ^ sb) == 1) quotient.insert(0, "-");
  report.WriteLine(FileText("окончательный результат равен: ") + quotient);
  return quotient;
}

}  // namespace

void DivideBinaryWithCodes(bool Direct) {
  const std::string name = NextReportName();
  TextFile report;
  report.Create(name);
  std::string A;
  std::string B;
  DecimalDivision given;
  if (Direct) {
    TypedNumber a;
    TypedNumber b;
    AskBinaryOperands(a, b);
    A = a.numeral;
    B = b.numeral;
    report.WriteLine(FileText("даны числа: ") + a.text + FileText(" и ") + b.text);
  } else {
    const int precision = EffectivePrecision();
    Real& x = given.x;
    Real& y = given.y;
    AskDecimalOperands(x, y);
    report.WriteLine(FileText("даны числа: ") + RealToText(x, precision) + FileText(" и ") +
                     RealToText(y, precision));
    if (y == 0) {
      report.Close();
      ShowDivisionByZero();
    }
    const Scaling scaling = ScaleDivisor(x, y);
    WriteScaling(report, x, scaling);
    y = scaling.y;
    given.coefficient = scaling.coefficient;
    report.Close();
    A = "0";
    if (x != 0) ConvertFromDecimal(2, x, A, true);
    ConvertFromDecimal(2, y, B, true);
    given.a = A;
    given.b = B;
    report.OpenAppend(name);
  }
  if (IsZeroNumeral(B)) {
    report.Close();
    ShowDivisionByZero();
  }
  const std::string quotient = DivideInCodes(report, A, B);
  if (Direct) {
    FinishDirectDivision(report, name);
    ChooseNextStep("2/8/", "2/");
  } else {
    CheckQuotient(report, name, 2, given, quotient);
    ChooseNextStep("2/7/", "2/");
  }
}
