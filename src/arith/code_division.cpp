#include "arith/code_division.h"

#include <string>

#include "arith/decimal_check.h"
#include "common/number_input.h"
#include "common/reports.h"
#include "convert/convert_from_decimal.h"
#include "convert/convert_to_decimal.h"
#include "convert/machine_codes.h"
#include "core/code_division.h"
#include "core/code_pages.h"
#include "core/digit_strings.h"
#include "core/long_division.h"
#include "core/result_sign.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

std::string WithoutSign(const std::string& numeral) { return SignDigit(numeral) == 1 ? numeral.substr(1) : numeral; }

bool DividendLarger(const std::string& dividend, const std::string& divisor) {
  return CompareMagnitudes(WithoutSign(divisor), WithoutSign(dividend)) < 0;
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

// The codes of the numerals and of their aligned magnitudes.
DivisionCodes MakeDivisionCodes(const std::string& dividend, const std::string& divisor) {
  const AlignedMagnitudes aligned = AlignForCodes(dividend, divisor);
  return {MakeBinaryCode(dividend, DirectCode), MakeBinaryCode(divisor, DirectCode),
          MakeBinaryCode(aligned.dividend, DirectCode), MakeBinaryCode(aligned.divisor, DirectCode),
          MakeBinaryCode("-" + aligned.divisor, ComplementCode)};
}

}  // namespace

void DivideBinaryWithCodes(bool Direct) {
  const std::string name = NextReportName();
  TextFile report;
  report.Create(name);
  std::string A;
  std::string B;
  ByWayOfDecimal done{ArithmeticOperation::kDivision, {}, {}, {}};
  if (Direct) {
    TypedNumber a;
    TypedNumber b;
    AskBinaryOperands(a, b);
    A = a.numeral;
    B = b.numeral;
    report.WriteLine(FileText("даны числа: ") + a.text + FileText(" и ") + b.text);
  } else {
    const int precision = EffectivePrecision();
    Real& x = done.given.x;
    Real& y = done.given.y;
    AskDecimalOperands(x, y);
    report.WriteLine(FileText("даны числа: ") + RealToText(x, precision) + FileText(" и ") +
                     RealToText(y, precision));
    if (y == 0) {
      report.Close();
      ShowDivisionByZero();
    }
    const DivisorScaling scaling = ScaleDivisor(x, y);
    WriteScaling(x, scaling, report);
    y = scaling.y;
    done.given.coefficient = scaling.coefficient;
    report.Close();
    A = "0";
    if (x != 0) ConvertFromDecimal(2, x, A, true);
    ConvertFromDecimal(2, y, B, true);
    done.a = A;
    done.b = B;
    report.OpenAppend(name);
  }
  if (IsZeroNumeral(B)) {
    report.Close();
    ShowDivisionByZero();
  }
  const CodeQuotient result = DivideInCodes(MakeDivisionCodes(A, B), FractionDigitLimit(2), report);
  // The value of each remainder, worked out into the scratch file.
  for (const std::string& remainder : result.remainders) {
    Real value = 0;
    ConvertToDecimal(2, remainder, value, false);
  }
  if (Direct) {
    ShowCompletion(name, DivisionDone);
  } else {
    CheckAgainstDecimal(report, 2, done, result.quotient);
  }
  report.Close();
  ChooseNextStep(Direct ? "2/8/" : "2/7/", "2/");
}
