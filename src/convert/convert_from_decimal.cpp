#include "convert/convert_from_decimal.h"

#include "core/digits.h"
#include "common/number_input.h"
#include "common/reports.h"
#include "convert/steps_file.h"
#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/program_exit.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

// The ladder divides whole numbers of 64 bits.
const BigInt kLadderLimit = BigInt(1) << 63;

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

// The fraction multiplied by the base row by row, each row the exact fraction
// left and the digit carried out, while a fraction is left and at most
// FractionDigitLimit rows. Gives "." and the digits, or nothing when there is
// no fraction or Precision is 0.
std::string WriteFractionRows(TextFile& file, uint8_t base, Real fraction, int precision) {
  const int limit = precision == 0 ? 0 : FractionDigitLimit(base);
  std::string digits = fraction != 0 && limit > 0 ? "." : "";
  file.WriteLine(" " + RealToText(fraction, precision));
  WriteRepeated(file, precision + 4, '-');
  file.WriteLine("");
  for (int j = 1; fraction != 0 && j <= limit; ++j) {
    fraction *= base;
    const char digit = DigitChar(static_cast<int8_t>(Trunc(fraction)));
    fraction = Frac(fraction);
    file.WriteLine(RealToText(fraction, precision) + "|" + digit);
    digits += digit;
  }
  return digits;
}

}  // namespace

// Trunc(P * ln 10 / ln(b - 0.5)) is the largest k with (b - 0.5)^k <= 10^P,
// that is (2b - 1)^k <= 2^k * 10^P, which whole numbers decide exactly.
int FractionDigitLimit(uint8_t base) {
  const BigInt ten_power = IntegerPower(10, EffectivePrecision());
  int k = 0;
  while (IntegerPower(2 * base - 1, k + 1) <= (ten_power << (k + 1))) ++k;
  return k + 1;
}

bool FitsLadder(const Real& value) { return abs(Trunc(value)) < kLadderLimit; }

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

  const std::string stem = BaseNameForFile(Base);
  file.WriteLine("");
  file.WriteLine(FileText("переводим число ") + RealToText(Value, precision) + FileText(" в ") + stem +
                 FileText("ичную систему счисления"));
  file.WriteLine("");
  file.WriteLine(FileText("1) перевод целой части"));
  file.WriteLine("");
  const BigInt whole = abs(Trunc(Value));
  std::string numeral = WriteLadder(file, Base, static_cast<int64_t>(whole));
  if (Value < 0) numeral.insert(0, "-");
  file.WriteLine("");
  file.WriteLine(FileText("целая часть ") + stem + FileText("ичного числа равна: ") + numeral);
  file.WriteLine("");
  file.WriteLine(FileText("2) перевод дробной части"));
  file.WriteLine("");
  numeral += WriteFractionRows(file, Base, abs(Value) - whole, precision);
  file.WriteLine("");
  file.WriteLine(stem + FileText("ичное число равно: ") + numeral);
  file.Close();

  if (interactive) {
    ShowCompletion(name, ConversionDone);
    ChooseNextStep("1/1/", "1/");
  }
  Digits = numeral;
}
