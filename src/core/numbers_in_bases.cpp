#include "core/numbers_in_bases.h"

#include "core/code_pages.h"
#include "core/convert_to_decimal.h"
#include "core/numeral.h"
#include "core/page_layout.h"
#include "core/text_sink.h"

namespace radix {

namespace {

std::string UpperCaseDigits(std::string numeral) {
  for (char& ch : numeral) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return numeral;
}

}  // namespace

std::string NumberWithBase(const NumberInBase& number) {
  return UpperCaseDigits(NormalNumeral(number.numeral)) + " (" + std::to_string(number.base) + ")";
}

void WriteGivenNumbersInBases(std::span<const NumberInBase> numbers, TextSink& page) {
  std::vector<std::string> parts{FileText("даны числа:")};
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0 && i + 1 == numbers.size()) parts.push_back(FileText("и"));
    parts.push_back(NumberWithBase(numbers[i]) + (i + 2 < numbers.size() ? "," : ""));
  }
  WriteWrapped(parts, page);
}

std::vector<Real> ConvertNumbersToDecimal(std::span<const NumberInBase> numbers, int precision, TextSink& page) {
  page.WriteLine();
  page.WriteLine(FileText("переводим числа в десятичную систему счисления"));
  std::vector<Real> values;
  for (const NumberInBase& number : numbers) {
    page.WriteLine();
    WriteWrapped({"X =", NumberWithBase(number)}, page);
    values.push_back(ConvertToDecimal(number.base, number.numeral, precision, page));
  }
  return values;
}

}  // namespace radix
