#include "core/convert_from_decimal.h"

#include <cstdint>

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/convert_to_decimal.h"
#include "core/digits.h"
#include "core/numeral.h"
#include "core/periodic_fraction.h"
#include "core/text_sink.h"

namespace radix {

namespace {

char DigitOf(const BigInt& value) { return DigitChar(static_cast<int8_t>(value.ToInt())); }

// How far right a ladder goes before it starts again at the left margin:
// every ladder of a number below 2^63 stays on one staircase, and a longer
// one keeps the report's size in proportion to its divisions.
constexpr int kWidestLadder = 1200;

// The ladder of divisions of n by the base, each division continuing the line
// of the one before, one step of the width of n further right; past
// kWidestLadder columns the last quotient begins a new staircase below. Gives
// the remainders read upwards, the last quotient in front.
std::string WriteLadder(TextSink& steps, int base, BigInt n) {
  std::string n_text = n.str();
  const int width = static_cast<int>(n_text.size());
  std::string digits;
  steps.Write(n_text);
  for (int i = 0; n >= base; ++i) {
    if (i * width > kWidestLadder) {
      steps.WriteLine();
      steps.WriteLine();
      steps.Write(n_text);
      i = 0;
    }
    steps.Write("|");
    WriteBlanks(steps, width / 2);
    steps.WriteLine(std::to_string(base));
    WriteBlanks(steps, i * width + 1);
    WriteRepeated(steps, 2 * width + 1, '-');
    steps.WriteLine();
    WriteBlanks(steps, width / 2 + i * width);
    BigInt remainder;
    DivideWithRemainder(BigInt(n), base, n, remainder);
    steps.Write(remainder.str());
    WriteBlanks(steps, width / 2);
    steps.Write("|");
    WriteBlanks(steps, width - static_cast<int>(n_text.size()));
    n_text = n.str();
    steps.Write(n_text);
    digits += DigitOf(remainder);
  }
  steps.WriteLine();
  digits += DigitOf(n);
  return {digits.rbegin(), digits.rend()};
}

// The fraction multiplied by the base row by row, each row the exact fraction
// left and the digit carried out, while a fraction is left and at most
// FractionDigitLimit rows. The fraction left stays over the denominator of
// the one given. Gives "." and the digits, or nothing when there is no
// fraction or precision is 0.
std::string WriteFractionRows(TextSink& steps, int base, const Real& fraction, int precision) {
  const int limit = precision == 0 ? 0 : FractionDigitLimit(base, precision);
  BigInt left = numerator(fraction);
  const BigInt over = denominator(fraction);
  std::string digits = left != 0 && limit > 0 ? "." : "";
  steps.WriteLine(" " + FractionToText(left, over, precision));
  WriteRepeated(steps, precision + 4, '-');
  steps.WriteLine();
  BigInt digit;
  for (int j = 1; left != 0 && j <= limit; ++j) {
    DivideWithRemainder(left * base, over, digit, left);
    steps.WriteLine(FractionToText(left, over, precision) + "|" + DigitOf(digit));
    digits += DigitOf(digit);
  }
  return digits;
}

// The numeral that the worked conversion gives, found without its steps:
// the remainders of the divisions by the base, then the digits carried out of
// the fraction.
std::string NumeralWithoutSteps(int base, const Real& value, int precision) {
  std::string reversed;
  const BigInt over = denominator(value);
  BigInt n;
  BigInt left;
  DivideWithRemainder(abs(numerator(value)), over, n, left);
  for (; n >= base; n /= base) reversed += DigitOf(n % base);
  reversed += DigitOf(n);
  if (value < 0) reversed += '-';
  std::string numeral(reversed.rbegin(), reversed.rend());
  const int limit = precision == 0 || left == 0 ? 0 : FractionDigitLimit(base, precision);
  if (limit > 0) numeral += '.';
  BigInt digit;
  for (int j = 1; left != 0 && j <= limit; ++j) {
    DivideWithRemainder(left * base, over, digit, left);
    numeral += DigitOf(digit);
  }
  return NormalNumeral(numeral);
}

}  // namespace

// Trunc(P * ln 10 / ln(b - 0.5)) is the largest k with (b - 0.5)^k <= 10^P,
// that is (2b - 1)^k <= 2^k * 10^P, which whole numbers decide exactly.
int FractionDigitLimit(int base, int precision) {
  BigInt power = 2 * base - 1;                     // (2b - 1)^(k + 1)
  BigInt bound = IntegerPower(10, precision) * 2;  // 2^(k + 1) * 10^P
  int k = 0;
  for (; power <= bound; ++k) {
    power *= 2 * base - 1;
    bound *= 2;
  }
  return k + 1;
}

std::string ConvertFromDecimal(int base, const Real& value, int precision, TextSink& steps) {
  if (steps.Discards()) return NumeralWithoutSteps(base, value, precision);
  const std::string stem = BaseNameForFile(static_cast<uint8_t>(base));
  steps.WriteLine();
  steps.WriteLine(FileText("переводим число ") + RealToText(value, precision) + FileText(" в ") + stem +
                  FileText("ичную систему счисления"));
  steps.WriteLine();
  steps.WriteLine(FileText("1) перевод целой части"));
  steps.WriteLine();
  const BigInt whole = abs(Trunc(value));
  std::string numeral = WriteLadder(steps, base, whole);
  if (value < 0) numeral.insert(0, "-");
  steps.WriteLine();
  steps.WriteLine(FileText("целая часть ") + stem + FileText("ичного числа равна: ") + NormalNumeral(numeral));
  steps.WriteLine();
  steps.WriteLine(FileText("2) перевод дробной части"));
  steps.WriteLine();
  numeral = NormalNumeral(numeral + WriteFractionRows(steps, base, abs(value) - whole, precision));
  steps.WriteLine();
  steps.WriteLine(stem + FileText("ичное число равно: ") + numeral);
  return numeral;
}

WrittenAnswer SolveToBase(int base, const Real& value, int precision, TextSink& report) {
  report.WriteLine(FileText("дано число: ") + DecimalForAnswer(value, precision));
  const std::string numeral = ConvertFromDecimal(base, value, precision, report);
  std::string result = NumeralInBase(numeral, base);
  std::string stated = NormalNumeral(numeral);
  if (NumeralValue(base, numeral) != value) {
    const PeriodicFraction fraction = FindPeriod(base, value);
    WritePeriodLine(DecimalForAnswer(value, precision), fraction, report);
    const bool periodic = fraction.kind == FractionKind::kPeriodic;
    result = periodic ? fraction.numeral + InBaseWords(base) : ApproximateNumeralInBase(numeral, base);
    stated = periodic ? fraction.numeral : stated + "...";
  }
  report.WriteLine();
  return WriteAnswer(DecimalInBaseWords(value, precision) + " = " + result, stated, report);
}

}  // namespace radix
