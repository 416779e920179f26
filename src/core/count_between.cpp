#include "core/count_between.h"

#include <string>
#include <utility>

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/page_layout.h"
#include "core/real.h"
#include "core/text_sink.h"

namespace radix {

namespace {

// The largest whole number not above x, and the smallest not below it.
BigInt Floor(const Real& x) { return x >= 0 || Int(x) == x ? Trunc(x) : Trunc(x) - 1; }
BigInt Ceiling(const Real& x) { return x <= 0 || Int(x) == x ? Trunc(x) : Trunc(x) + 1; }

// The first and the last whole number between the ends, low <= high.
std::pair<BigInt, BigInt> WholeRange(const Real& low, const Real& high, CountedEnds ends) {
  if (ends == CountedEnds::kIncluded) return {Ceiling(low), Floor(high)};
  return {Floor(low) + 1, Ceiling(high) - 1};
}

std::string ListOf(const std::vector<BigInt>& integers) {
  std::string list;
  for (const BigInt& n : integers) list += (list.empty() ? "" : ", ") + n.str();
  return list;
}

}  // namespace

CountBetween SolveCountBetween(const NumberInBase& a, const NumberInBase& b, CountedEnds ends, int precision,
                               TextSink& page) {
  const NumberInBase given[] = {a, b};
  WriteGivenNumbersInBases(given, page);
  std::vector<Real> values = ConvertNumbersToDecimal(given, precision, page);
  if (values[1] < values[0]) std::swap(values[0], values[1]);
  const auto [first, last] = WholeRange(values[0], values[1], ends);
  CountBetween result{first <= last ? last - first + 1 : BigInt(0), {}};
  page.WriteLine();
  page.WriteLine(FileText("считаем целые числа между ними"));
  page.WriteLine();
  const std::string sign = ends == CountedEnds::kIncluded ? "<=" : "<";
  WriteWrapped({DecimalForAnswer(values[0], precision), sign, "x", sign, DecimalForAnswer(values[1], precision)}, page);
  std::string statement = result.count.str();
  if (result.count == 0) {
    page.WriteLine(FileText("таких чисел нет"));
  } else {
    WriteWrapped({FileText("наименьшее из них:"), first.str() + ",", FileText("наибольшее:"), last.str()}, page);
    WriteWrapped(
        {FileText("количество:"), last.str(), "-", OperationText("", "", first.str()), "+ 1 =", result.count.str()},
        page);
  }
  if (result.count > 0 && result.count <= kMostListedIntegers) {
    for (BigInt n = first; n <= last; ++n) result.integers.push_back(n);
    page.WriteLine(FileText("это числа: ") + ListOf(result.integers));
    statement += " (" + ListOf(result.integers) + ")";
  }
  page.WriteLine();
  WriteAnswer(statement, page);
  return result;
}

}  // namespace radix
