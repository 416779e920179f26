#include "core/convert_from_decimal.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/answer_line.h"
#include "core/base_names.h"
#include "core/code_pages.h"
#include "core/convert_to_decimal.h"
#include "core/digits.h"
#include "core/numeral.h"
#include "core/page_width.h"
#include "core/periodic_fraction.h"
#include "core/precision_line.h"
#include "core/text_sink.h"

namespace radix {

namespace {

char DigitOf(const BigInt& value) { return DigitChar(static_cast<int8_t>(value.ToInt())); }

// The widest ladder drawn: a wider one becomes a table of divisions.
constexpr int kWidestLadder = 78;

int Width(const std::string& line) { return static_cast<int>(line.size()); }

// How many divisions by the base the ladder of n has.
int DivisionCount(int base, BigInt n) {
  int count = 0;
  for (; n >= base; n /= base) ++count;
  return count;
}

// The ladder of divisions of n by the base, each division continuing the line
// of the one before, one step of the width of n further right. Gives the
// remainders read upwards, the last quotient in front.
std::string DrawLadder(TextSink& steps, int base, BigInt n) {
  std::string n_text = n.str();
  const int width = Width(n_text);
  std::string digits;
  steps.Write(n_text);
  for (int i = 0; n >= base; ++i) {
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

// The divisions of n by the base, one a line, down to the quotient 0:
// "1000000 : 2 = 500000, остаток 0", a line too wide broken after its "=";
// then the remainders read upwards, which it gives.
std::string WriteDivisionTable(TextSink& steps, int base, BigInt n) {
  static const std::string kRemainder = FileText(", остаток ");
  const std::string divisor = " : " + std::to_string(base) + " =";
  std::string digits;
  do {
    const std::string division = n.str() + divisor;
    BigInt remainder;
    DivideWithRemainder(BigInt(n), base, n, remainder);
    const std::string result = n.str() + kRemainder + remainder.str();
    if (Width(division) + 1 + Width(result) <= kWidestLine) {
      steps.WriteLine(division + " " + result);
    } else {
      steps.WriteLine(division);
      steps.WriteLine("= " + result);
    }
    digits += DigitOf(remainder);
  } while (n != 0);
  digits = {digits.rbegin(), digits.rend()};
  WriteWithin(FileText("записываем остатки снизу вверх:"), digits, steps);
  return digits;
}

// The integer part converted: by the ladder, or by the table of divisions
// when the ladder would be wider than kWidestLadder columns. The rule under
// the last division, (count + 1) * width + 2 columns, is as wide as the
// widest line but for a few columns: a ladder it puts past the limit is not
// drawn at all.
std::string WriteIntegerPart(TextSink& steps, int base, const BigInt& n) {
  if ((DivisionCount(base, n) + 1) * Width(n.str()) + 2 > kWidestLadder) return WriteDivisionTable(steps, base, n);
  StringSink ladder;
  const std::string digits = DrawLadder(ladder, base, n);
  const std::vector<std::string>& lines = ladder.Lines();
  const bool fits =
      std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return Width(line) <= kWidestLadder; });
  if (!fits) return WriteDivisionTable(steps, base, n);
  for (const std::string& line : lines) steps.WriteLine(line);
  return digits;
}

// Whether the fraction over its denominator is rounded when written with
// precision places.
bool IsRounded(const BigInt& left, const BigInt& over, int precision) {
  return left * IntegerPower(10, precision) % over != 0;
}

// Where the fraction rows stop when the fraction does not end before: at the
// digit limit, cut short, or where the period has been seen whole.
enum class RowsEnd { kAtDigitLimit, kThroughPeriod };

// The fraction multiplied by the base row by row, each row the exact fraction
// left and the digit carried out, while a fraction is left and at most
// row_limit rows. The fraction left stays over the denominator of the one
// given. The rows are written with precision places; when that rounds one of
// them, or they are cut short at the digit limit, the precision is stated
// before them (once in the steps). Gives "." and the digits, or nothing when
// there are none.
std::string WriteFractionRows(TextSink& steps, int base, const Real& fraction, int precision, int row_limit,
                              RowsEnd rows_end) {
  const BigInt over = denominator(fraction);
  std::vector<BigInt> lefts{numerator(fraction)};
  std::string digits;
  BigInt digit;
  BigInt left = lefts.front();
  for (int j = 1; left != 0 && j <= row_limit; ++j) {
    DivideWithRemainder(left * base, over, digit, left);
    lefts.push_back(left);
    digits += DigitOf(digit);
  }
  const bool rounded =
      std::any_of(lefts.begin(), lefts.end(), [&](const BigInt& x) { return IsRounded(x, over, precision); });
  if (rounded || (rows_end == RowsEnd::kAtDigitLimit && left != 0)) StatePrecisionOnce(precision, steps);
  steps.WriteLine(" " + FractionToText(lefts.front(), over, precision));
  WriteRepeated(steps, precision + 4, '-');
  steps.WriteLine();
  for (size_t j = 1; j < lefts.size(); ++j) {
    steps.WriteLine(FractionToText(lefts[j], over, precision) + "|" + digits[j - 1]);
  }
  return digits.empty() ? "" : "." + digits;
}

// The numeral that the worked conversion gives, found without its steps:
// the remainders of the divisions by the base, then the digits carried out of
// the fraction.
std::string NumeralWithoutSteps(int base, const Real& value, int row_limit) {
  std::string reversed;
  const BigInt over = denominator(value);
  BigInt n;
  BigInt left;
  DivideWithRemainder(abs(numerator(value)), over, n, left);
  for (; n >= base; n /= base) reversed += DigitOf(n % base);
  reversed += DigitOf(n);
  if (value < 0) reversed += '-';
  std::string numeral(reversed.rbegin(), reversed.rend());
  if (left != 0 && row_limit > 0) numeral += '.';
  BigInt digit;
  for (int j = 1; left != 0 && j <= row_limit; ++j) {
    DivideWithRemainder(left * base, over, digit, left);
    numeral += DigitOf(digit);
  }
  return NormalNumeral(numeral);
}

// The digits after the point that a numeral worked with gets at the
// precision: none at precision 0, else at most FractionDigitLimit.
int DigitLimit(int base, int precision) { return precision == 0 ? 0 : FractionDigitLimit(base, precision); }

// The worked conversion with at most row_limit fraction rows.
std::string Convert(int base, const Real& value, int precision, int row_limit, RowsEnd rows_end, TextSink& steps) {
  if (steps.Discards()) return NumeralWithoutSteps(base, value, row_limit);
  steps.WriteLine();
  WriteWithin(FileText("переводим число ") + DecimalForAnswer(value, precision),
              FileText(BaseWords(base, BaseForm::kInto)), steps);
  steps.WriteLine();
  steps.WriteLine(FileText("1) перевод целой части"));
  steps.WriteLine();
  const BigInt whole = abs(Trunc(value));
  std::string numeral = WriteIntegerPart(steps, base, whole);
  if (value < 0) numeral.insert(0, "-");
  steps.WriteLine();
  WriteWithin(FileText("целая часть " + QualifiedByBase(base, "числа", "ого") + " равна:"), NormalNumeral(numeral),
              steps);
  steps.WriteLine();
  steps.WriteLine(FileText("2) перевод дробной части"));
  steps.WriteLine();
  numeral = NormalNumeral(numeral + WriteFractionRows(steps, base, abs(value) - whole, precision, row_limit, rows_end));
  steps.WriteLine();
  WriteWithin(FileText(QualifiedByBase(base, "число", "ое") + " равно:"), numeral, steps);
  return numeral;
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
  return Convert(base, value, precision, DigitLimit(base, precision), RowsEnd::kAtDigitLimit, steps);
}

// The rows go through the period, so that the period line states what they show.
WrittenAnswer SolveToBase(int base, const Real& value, int precision, TextSink& report) {
  report.WriteLine(FileText("дано число: ") + DecimalForAnswer(value, precision));
  const std::optional<int> through_period = DigitsThroughPeriod(base, value, precision);
  const std::string numeral =
      through_period ? Convert(base, value, precision, *through_period, RowsEnd::kThroughPeriod, report)
                     : Convert(base, value, precision, DigitLimit(base, precision), RowsEnd::kAtDigitLimit, report);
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
