#include "core/sum_across_bases.h"

#include <vector>

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/convert_from_decimal.h"
#include "core/convert_to_decimal.h"
#include "core/page_layout.h"
#include "core/periodic_fraction.h"
#include "core/text_sink.h"

namespace radix {

namespace {

bool IsNegativeNumeral(const std::string& normal_numeral) { return normal_numeral.starts_with('-'); }

// A term of a sum after the first: its sign and its magnitude, "+ 577", "- 5".
std::string SignedTerm(const std::string& term) {
  return IsNegativeNumeral(term) ? "- " + term.substr(1) : "+ " + term;
}

// "189 + 577 - 5 = 761" over lines of the page's width.
void WriteSumOfValues(const std::vector<Real>& values, const Real& sum, int precision, TextSink& page) {
  std::vector<std::string> parts{DecimalForAnswer(values.front(), precision)};
  for (size_t i = 1; i < values.size(); ++i) parts.push_back(SignedTerm(DecimalForAnswer(values[i], precision)));
  parts.push_back("= " + DecimalForAnswer(sum, precision));
  WriteWrapped(parts, page);
}

// The sum in the base, worked out on the page, and the answer's words for it.
struct SumInBase {
  std::string numeral;
  bool exact = true;
  std::string words;
};

SumInBase ConvertSum(int base, const Real& sum, int precision, TextSink& page) {
  if (sum == 0) return {"0", true, NumeralInBase("0", base)};
  const std::string numeral = ConvertFromDecimal(base, sum, precision, page);
  if (NumeralValue(base, numeral) == sum) return {numeral, true, NumeralInBase(numeral, base)};
  const PeriodicFraction fraction = FindPeriod(base, sum);
  WritePeriodLine(DecimalForAnswer(sum, precision), fraction, page);
  if (fraction.kind == FractionKind::kPeriodic) return {fraction.numeral, true, fraction.numeral + InBaseWords(base)};
  return {numeral, false, ApproximateNumeralInBase(numeral, base)};
}

}  // namespace

std::string SumOfNumbersText(std::span<const NumberInBase> numbers) {
  std::string text = NumberWithBase(numbers.front());
  for (size_t i = 1; i < numbers.size(); ++i) text += " " + SignedTerm(NumberWithBase(numbers[i]));
  return text;
}

SumAcrossBases SolveSumAcrossBases(std::span<const NumberInBase> numbers, std::optional<int> in_base, int precision,
                                   TextSink& page) {
  WriteGivenNumbersInBases(numbers, page);
  const std::vector<Real> values = ConvertNumbersToDecimal(numbers, precision, page);
  Real sum = 0;
  for (const Real& value : values) sum += value;
  page.WriteLine();
  page.WriteLine(FileText("складываем числа в десятичной системе счисления"));
  page.WriteLine();
  WriteSumOfValues(values, sum, precision, page);
  SumAcrossBases result{sum, std::nullopt, true};
  std::string statement = SumOfNumbersText(numbers) + " = " + DecimalInBaseWords(sum, precision);
  if (in_base) {
    SumInBase converted = ConvertSum(*in_base, sum, precision, page);
    statement += " = " + converted.words;
    result.numeral = std::move(converted.numeral);
    result.exact = converted.exact;
  }
  page.WriteLine();
  WriteAnswer(statement, page);
  return result;
}

}  // namespace radix
