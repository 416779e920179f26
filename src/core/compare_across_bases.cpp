#include "core/compare_across_bases.h"

#include <algorithm>
#include <string>

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/page_layout.h"
#include "core/text_sink.h"

namespace radix {

namespace {

std::string ExtremeWords(Extreme extreme) {
  return FileText(extreme == Extreme::kLargest ? "наибольшее из чисел: " : "наименьшее из чисел: ");
}

// The values from the extreme one on, each after the sign that compares it
// with the one before: "35 > 30 = 30 > 26".
void WriteValuesInOrder(std::vector<Real> values, Extreme extreme, int precision, TextSink& page) {
  if (extreme == Extreme::kLargest) {
    std::sort(values.begin(), values.end(), [](const Real& a, const Real& b) { return a > b; });
  } else {
    std::sort(values.begin(), values.end());
  }
  const std::string step = extreme == Extreme::kLargest ? "> " : "< ";
  std::vector<std::string> parts{DecimalForAnswer(values.front(), precision)};
  for (size_t i = 1; i < values.size(); ++i) {
    parts.push_back((values[i] == values[i - 1] ? "= " : step) + DecimalForAnswer(values[i], precision));
  }
  WriteWrapped(parts, page);
}

}  // namespace

ComparedNumbers SolveCompareAcrossBases(std::span<const NumberInBase> numbers, Extreme extreme, int precision,
                                        TextSink& page) {
  WriteGivenNumbersInBases(numbers, page);
  const std::vector<Real> values = ConvertNumbersToDecimal(numbers, precision, page);
  const auto extreme_value = extreme == Extreme::kLargest ? std::max_element(values.begin(), values.end())
                                                          : std::min_element(values.begin(), values.end());
  ComparedNumbers result{*extreme_value, {}};
  std::string chosen_text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] != result.value) continue;
    result.chosen.push_back(i);
    chosen_text += NumberWithBase(numbers[i]) + " = ";
  }
  page.WriteLine();
  page.WriteLine(FileText("сравниваем числа в десятичной системе счисления"));
  page.WriteLine();
  WriteValuesInOrder(values, extreme, precision, page);
  page.WriteLine(ExtremeWords(extreme) + DecimalForAnswer(result.value, precision));
  page.WriteLine();
  WriteAnswer(ExtremeWords(extreme) + chosen_text + DecimalInBaseWords(result.value, precision), page);
  return result;
}

}  // namespace radix
