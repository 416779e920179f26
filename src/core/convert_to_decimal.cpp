#include "core/convert_to_decimal.h"

#include <string>

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/digits.h"
#include "core/numeral.h"
#include "core/text_sink.h"

namespace radix {

namespace {

// Drops the fraction's trailing zeros and a point left standing at the end;
// gives the count of fraction places left.
int NormaliseFraction(std::string& numeral) {
  int fraction = static_cast<int>(FractionLength(numeral));
  if (fraction > 0) {
    while (numeral.back() == '0') {
      numeral.pop_back();
      --fraction;
    }
  }
  if (!numeral.empty() && numeral.back() == '.') numeral.pop_back();
  return fraction;
}

constexpr long long kFullGroup = 1LL << 44;

// The value of the magnitude (no sign, no trailing fraction zeros) with
// fraction places after its point.
// The digits are read from the left in groups whose weight reaches 2^44 (less
// than 2^48 even in base 16, so a group fits a machine word), and each group
// joins the sum in one step.
Real SumOfTerms(int base, const std::string& magnitude, int fraction) {
  BigInt sum = 0;  // in units of base^-fraction
  long long group = 0;
  long long group_weight = 1;
  for (const char ch : magnitude) {
    if (ch == '.') continue;
    group = group * base + DigitValue(ch);
    group_weight *= base;
    if (group_weight >= kFullGroup) {
      sum = sum * group_weight + group;
      group = 0;
      group_weight = 1;
    }
  }
  sum = sum * group_weight + group;
  return OverPowerOfBase(sum, base, fraction);
}

// The terms of the expansion of the magnitude, lowest power first: one for
// each digit that is not 0.
void WriteTerms(int base, const std::string& magnitude, int fraction, TextSink& steps) {
  const int length = static_cast<int>(magnitude.size());
  int origin = length - fraction;
  bool first = true;
  for (int k = length; k >= 1; --k) {
    const char ch = magnitude[k - 1];
    if (ch == '.') {
      --origin;
      continue;
    }
    const int digit = DigitValue(ch);
    if (digit == 0) continue;
    if (!first) steps.Write(" + ");
    if (base > 2) steps.Write(std::to_string(digit) + " * ");
    steps.Write(std::to_string(base) + " ^ " + std::to_string(origin - k));
    first = false;
  }
}

// A numeral taken apart for its expansion: the sign, and the magnitude
// without the fraction's trailing zeros, with the count of fraction places left.
struct Expansion {
  explicit Expansion(std::string_view numeral) : magnitude(numeral) {
    negative = TakeSign(magnitude);
    fraction = NormaliseFraction(magnitude);
  }

  Real Value(int base) const {
    const Real sum = SumOfTerms(base, magnitude, fraction);
    return negative ? Real(-sum) : sum;
  }

  std::string magnitude;
  bool negative = false;
  int fraction = 0;
};

}  // namespace

Real NumeralValue(int base, std::string_view numeral) { return Expansion(numeral).Value(base); }

Real ConvertToDecimal(int base, std::string_view numeral, int precision, TextSink& steps) {
  if (steps.Discards()) return NumeralValue(base, numeral);
  steps.WriteLine();
  steps.WriteLine(FileText("переводим число в десятичную систему счисления"));
  steps.WriteLine();
  steps.Write("X = ");
  const Expansion expansion(numeral);
  const Real value = expansion.Value(base);
  // A numeral without a digit other than 0 has no terms: it is 0, unsigned.
  if (value == 0) {
    steps.Write("0");
  } else {
    if (expansion.negative) steps.Write("- (");
    WriteTerms(base, expansion.magnitude, expansion.fraction, steps);
    if (expansion.negative) steps.Write(")");
  }
  steps.WriteLine(" = " + RealToText(value, precision));
  return value;
}

void SolveToDecimal(int base, std::string_view typed_text, std::string_view numeral, int precision, TextSink& report) {
  report.WriteLine(FileText("дано число: ") + std::string(typed_text));
  const Real value = ConvertToDecimal(base, numeral, precision, report);
  report.WriteLine();
  WriteAnswer(NumeralInBase(numeral, base) + " = " + DecimalInBaseWords(value, precision), report);
}

}  // namespace radix
