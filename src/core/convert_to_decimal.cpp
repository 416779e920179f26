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

// The terms of the expansion, lowest power first, written when there is a
// sink; gives their exact sum.
Real SumOfTerms(int base, const std::string& numeral, int fraction, TextSink* steps) {
  const int length = static_cast<int>(numeral.size());
  int origin = length - fraction;
  BigInt weight = 1;  // in units of base^-fraction
  BigInt sum = 0;
  bool first = true;
  for (int k = length; k >= 1; --k) {
    const char ch = numeral[k - 1];
    if (ch == '.') {
      --origin;
      continue;
    }
    const int digit = DigitValue(ch);
    if (digit != 0 && steps != nullptr) {
      if (!first) steps->Write(" + ");
      if (base > 2) steps->Write(std::to_string(digit) + " * ");
      steps->Write(std::to_string(base) + " ^ " + std::to_string(origin - k));
      first = false;
    }
    sum += digit * weight;
    weight *= base;
  }
  return Real(sum, IntegerPower(base, fraction));
}

// The signed value, its terms written into steps when given.
Real Expansion(int base, std::string_view numeral, TextSink* steps) {
  std::string magnitude(numeral);
  const bool negative = TakeSign(magnitude);
  if (negative && steps != nullptr) steps->Write("- (");
  const int fraction = NormaliseFraction(magnitude);
  const Real sum = SumOfTerms(base, magnitude, fraction, steps);
  if (negative && steps != nullptr) steps->Write(")");
  return negative ? Real(-sum) : sum;
}

}  // namespace

Real NumeralValue(int base, std::string_view numeral) { return Expansion(base, numeral, nullptr); }

Real ConvertToDecimal(int base, std::string_view numeral, int precision, TextSink& steps) {
  steps.WriteLine();
  steps.WriteLine(FileText("переводим число в десятичную систему счисления"));
  steps.WriteLine();
  steps.Write("X = ");
  // A numeral without a digit other than 0 has no terms: it is 0, unsigned.
  const Real value = NumeralValue(base, numeral);
  if (value == 0) {
    steps.Write("0");
  } else {
    Expansion(base, numeral, &steps);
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
