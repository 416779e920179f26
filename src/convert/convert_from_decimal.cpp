#include "convert/convert_from_decimal.h"

#include <cmath>

#include "common/digits.h"
#include "common/number_input.h"
#include "common/reports.h"
#include "convert/steps_file.h"
#include "platform/code_pages.h"
#include "platform/console.h"
#include "platform/program_exit.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

constexpr Real kLadderLimit = 9223372036854775808.0;  // 2^63

// The value cut to precision+1 places and moved a hundredth of the last place
// away from zero, so that no digit comes out one short because the binary value
// lies just below the decimal one.
Real GuardValue(Real value, int precision) {
  const Real scale = Exp((precision + 1) * Ln(10));
  if (value > 0) return (Int(value * scale) + 0.01) / scale;
  if (value < 0) return (Int(value * scale) - 0.01) / scale;
  return 0;
}

int DecimalDigitCount(int64_t n) {
  int count = 1;
  for (; n >= 10; n /= 10) ++count;
  return count;
}

// The ladder of divisions of n by the base, each division continuing the line
// of the one before, one step of the width of n further right. Gives the
// remainders read upwards, the last quotient in front.
std::string WriteLadder(TextFile& file, uint8_t base, int64_t n) {
  const int width = DecimalDigitCount(n);
  std::string digits;
  file.Write(std::to_string(n));
  for (int i = 0; n >= base; ++i) {
    file.Write("|");
    WriteRepeated(file, width / 2, ' ');
    file.WriteLine(std::to_string(base));
    WriteRepeated(file, i * width + 1, ' ');
    WriteRepeated(file, 2 * width + 1, '-');
    file.WriteLine("");
    WriteRepeated(file, width / 2 + i * width, ' ');
    file.Write(std::to_string(n % base));
    WriteRepeated(file, width / 2, ' ');
    file.Write("|");
    WriteRepeated(file, width - DecimalDigitCount(n), ' ');
    file.Write(std::to_string(n / base));
    digits.insert(digits.begin(), DigitChar(static_cast<int8_t>(n % base)));
    n /= base;
  }
  file.WriteLine("");
  digits.insert(digits.begin(), DigitChar(static_cast<int8_t>(n)));
  return digits;
}

// The fraction multiplied by the base row by row, each row the fraction left
// and the digit carried out. Gives "." and the digits, or nothing when the
// fraction is negligible.
std::string WriteFractionRows(TextFile& file, uint8_t base, Real fraction, int precision) {
  const Real negligible = Exp(-precision * Ln(10));
  std::string digits = fraction > negligible ? "." : "";
  file.WriteLine(" " + RealToText(fraction, precision));
  WriteRepeated(file, precision + 4, '-');
  file.WriteLine("");
  const int limit = FractionDigitLimit(base);
  for (int j = 1; fraction > negligible && j <= limit; ++j) {
    fraction *= base;
    const char digit = DigitChar(static_cast<int8_t>(Trunc(fraction)));
    file.WriteLine(RealToText(fraction - Int(fraction), precision) + "|" + digit);
    digits += digit;
    fraction -= Int(fraction);
  }
  return digits;
}

}  // namespace

int FractionDigitLimit(uint8_t base) {
  return static_cast<int>(Trunc(EffectivePrecision() * Ln(10) / Ln(base - 0.5))) + 1;
}

bool FitsLadder(Real value) { return std::fabs(GuardValue(value, EffectivePrecision())) < kLadderLimit; }

void AskLadderDecimal(uint8_t Ordinal, Real& value) {
  AskDecimal(Ordinal, value);
  while (!FitsLadder(value)) {
    Con().SetColor(Settings.ErrorColor);
    Con().WriteLine(ScreenText("ОШИБКА, число слишком велико, по модулю оно должно быть меньше 2^63"));
    Con().SetColor(Settings.MainColor);
    AskDecimal(Ordinal, value);
  }
}

void ConvertFromDecimal(uint8_t Base, Real Value, std::string& Digits, bool ToReport) {
  const bool interactive = Value == 0;
  const int precision = EffectivePrecision();
  const std::string name = interactive ? NextReportName() : CurrentReportName();
  if (Base == 0) AskBase(Base);
  if (interactive) {
    AskLadderDecimal(0, Value);
  } else if (!FitsLadder(Value)) {
    EndProgram(3, "radix: число " + RealToText(Value, precision) + " слишком велико для перевода");
  }
  TextFile file;
  OpenStepsFile(file, name, interactive, ToReport);
  if (interactive) file.WriteLine(FileText("дано число: ") + RealToText(Value, precision));

  const Real x = GuardValue(Value, precision);
  const std::string stem = BaseNameForFile(Base);
  file.WriteLine("");
  file.WriteLine(FileText("переводим число ") + RealToText(x, precision) + FileText(" в ") + stem +
                 FileText("ичную систему счисления"));
  file.WriteLine("");
  file.WriteLine(FileText("1) перевод целой части"));
  file.WriteLine("");
  std::string numeral = WriteLadder(file, Base, static_cast<int64_t>(Int(std::fabs(x))));
  if (x < 0) numeral.insert(0, "-");
  file.WriteLine("");
  file.WriteLine(FileText("целая часть ") + stem + FileText("ичного числа равна: ") + numeral);
  file.WriteLine("");
  file.WriteLine(FileText("2) перевод дробной части"));
  file.WriteLine("");
  numeral += WriteFractionRows(file, Base, std::fabs(x - Int(x)), precision);
  file.WriteLine("");
  file.WriteLine(stem + FileText("ичное число равно: ") + numeral);
  file.Close();

  if (interactive) {
    ShowCompletion(name, ConversionDone);
    ChooseNextStep("1/1/", "1/");
  }
  Digits = numeral;
}
