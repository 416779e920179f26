#include "core/convert_to_decimal.h"

#include <string>
#include <vector>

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

// A digit other than 0 and the power of the base it stands at.
struct Term {
  int digit;
  int power;
};

// The terms of the magnitude, highest power first: one for each digit that is
// not 0.
std::vector<Term> TermsOf(const std::string& magnitude) {
  std::vector<Term> terms;
  int power = static_cast<int>(IntegerLength(magnitude)) - 1;
  for (const char ch : magnitude) {
    if (ch == '.') continue;
    if (const int digit = DigitValue(ch); digit != 0) terms.push_back({digit, power});
    --power;
  }
  return terms;
}

// "d * b ^ k", and in base 2 only "2 ^ k": its digit is always 1.
std::string TermText(int base, const Term& term) {
  const std::string power = std::to_string(base) + " ^ " + std::to_string(term.power);
  return base == 2 ? power : std::to_string(term.digit) + " * " + power;
}

Real TermValue(int base, const Term& term) {
  if (term.power >= 0) return Real(BigInt(term.digit) * IntegerPower(base, term.power));
  return OverPowerOfBase(term.digit, base, -term.power);
}

// The most nonzero digits whose terms' values are written out too.
constexpr size_t kMostTermsWithValues = 12;
constexpr size_t kPageWidth = 80;

// The parts of the expansion that are joined by " + ": the terms, then for two
// to twelve terms their values, each sum bracketed for a negative numeral;
// the " = " between the sums and before the value stays with the part before.
std::vector<std::string> ExpansionParts(int base, const std::vector<Term>& terms, bool negative, const Real& value,
                                        int precision) {
  const std::string open = negative ? "-(" : "";
  const std::string close = negative ? ")" : "";
  std::vector<std::string> parts;
  for (const Term& term : terms) parts.push_back(TermText(base, term));
  parts.front() = "X = " + open + parts.front();
  parts.back() += close;
  if (terms.size() > 1 && terms.size() <= kMostTermsWithValues) {
    parts.back() += " = " + open + DecimalForAnswer(TermValue(base, terms.front()), precision);
    for (size_t i = 1; i < terms.size(); ++i) parts.push_back(DecimalForAnswer(TermValue(base, terms[i]), precision));
    parts.back() += close;
  }
  parts.back() += " = " + DecimalForAnswer(value, precision);
  return parts;
}

// The parts joined by " + " on lines of at most the page's width: a line
// that has no room for the next part ends, and the next begins with "+ ".
// A part longer than the page stands on a line of its own.
void WriteOverLines(const std::vector<std::string>& parts, TextSink& steps) {
  std::string line = parts.front();
  for (size_t i = 1; i < parts.size(); ++i) {
    if (line.size() + 3 + parts[i].size() <= kPageWidth) {
      line += " + " + parts[i];
    } else {
      steps.WriteLine(line);
      line = "+ " + parts[i];
    }
  }
  steps.WriteLine(line);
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
  const Expansion expansion(numeral);
  const Real value = expansion.Value(base);
  const std::vector<Term> terms = TermsOf(expansion.magnitude);
  // A numeral without a digit other than 0 has no terms: it is 0, unsigned.
  if (terms.empty()) {
    steps.WriteLine("X = 0");
  } else {
    WriteOverLines(ExpansionParts(base, terms, expansion.negative, value, precision), steps);
  }
  return value;
}

WrittenAnswer SolveToDecimal(int base, std::string_view typed_text, std::string_view numeral, int precision,
                             TextSink& report) {
  report.WriteLine(FileText("дано число: ") + std::string(typed_text));
  const Real value = ConvertToDecimal(base, numeral, precision, report);
  report.WriteLine();
  return WriteAnswer(NumeralInBase(numeral, base) + " = " + DecimalInBaseWords(value, precision),
                     DecimalResult(value, precision), report);
}

}  // namespace radix
