#include "core/unknown_bases.h"

#include <algorithm>

#include "core/answer_line.h"
#include "core/big_int.h"
#include "core/code_pages.h"
#include "core/digits.h"
#include "core/page_layout.h"
#include "core/text_sink.h"

namespace radix {

// The steps have a namespace of their own, as the unity build compiles this
// file in one batch with others.
namespace unknown_base_steps {
namespace {

// The smallest base the digits allow: above the largest of them, and 2 at least.
long long LowestBase(const std::vector<int>& digits) {
  return std::max(2, *std::max_element(digits.begin(), digits.end()) + 1);
}

std::string LargestDigitWords(const std::vector<int>& digits) {
  const int largest = *std::max_element(digits.begin(), digits.end());
  return "основание больше наибольшей цифры " + std::to_string(largest) +
         ": b >= " + std::to_string(LowestBase(digits));
}

// The record of the number in the base, highest place first; "0" is one digit.
std::vector<int> RecordOf(long long number, long long base) {
  std::vector<int> digits;
  do {
    digits.push_back(static_cast<int>(number % base));
    number /= base;
  } while (number > 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::string DigitsText(const std::vector<int>& digits, long long base) {
  std::string text;
  for (const int digit : digits) text += DigitText(digit, static_cast<int>(std::min(base, 37LL)));
  return text;
}

bool EndsWith(const std::vector<int>& record, const std::vector<int>& ending) {
  return record.size() >= ending.size() && std::equal(ending.rbegin(), ending.rend(), record.rbegin());
}

// The divisors of a number above 0 that are not below lowest, in increasing order.
std::vector<long long> DivisorsFrom(long long number, long long lowest) {
  std::vector<long long> small;
  std::vector<long long> large;
  for (long long d = 1; d * d <= number; ++d) {
    if (number % d != 0) continue;
    small.push_back(d);
    if (d * d != number) large.push_back(number / d);
  }
  small.insert(small.end(), large.rbegin(), large.rend());
  std::vector<long long> divisors;
  for (const long long d : small) {
    if (d >= lowest) divisors.push_back(d);
  }
  return divisors;
}

void WriteListOver(const std::string& heading, const std::vector<long long>& values, TextSink& page) {
  std::vector<std::string> parts{FileText(heading)};
  for (size_t i = 0; i < values.size(); ++i)
    parts.push_back(std::to_string(values[i]) + (i + 1 < values.size() ? "," : ""));
  WriteWrapped(parts, page);
}

UnknownBasesResult Answer(UnknownBasesResult result, TextSink& page) {
  page.WriteLine();
  if (result.every_base_above) {
    WriteAnswer(FileText("любое основание больше " + std::to_string(*result.every_base_above)), page);
  } else if (result.bases.empty()) {
    WriteAnswer(FileText("такого основания нет"), page);
  } else {
    WriteListOver("Ответ:", result.bases, page);
  }
  return result;
}

}  // namespace

UnknownBasesResult BasesEnding(long long number, const BaseDigitsVerdict& ending, TextSink& page) {
  const std::string n = std::to_string(number);
  const long long lowest = LowestBase(ending.digits);
  const int last = ending.digits.back();
  WriteWords(FileText("ищем основания b, в которых запись числа " + n + " оканчивается на " + ending.text), page);
  WriteWords(FileText(LargestDigitWords(ending.digits)), page);
  UnknownBasesResult result;
  const long long rest = number - last;
  const std::string subtraction = n + " - " + std::to_string(last) + " = " + std::to_string(rest);
  if (rest < 0) {
    WriteWords(FileText("последняя цифра " + std::to_string(last) + " больше числа: " + subtraction), page);
    return Answer(result, page);
  }
  if (rest == 0) {
    WriteWords(FileText("число равно последней цифре: в любой системе с основанием b >= " + std::to_string(lowest) +
                        " его запись — одна цифра " + ending.text.substr(ending.text.size() - 1)),
               page);
    if (ending.digits.size() == 1) result.every_base_above = lowest - 1;
    return Answer(result, page);
  }
  WriteWords(FileText("последняя цифра записи — остаток от деления на b: " + subtraction + " делится на b"), page);
  const std::vector<long long> divisors = DivisorsFrom(rest, lowest);
  if (divisors.empty()) {
    page.WriteLine(
        FileText("у числа " + std::to_string(rest) + " нет делителей, не меньших " + std::to_string(lowest)));
    return Answer(result, page);
  }
  WriteListOver("делители числа " + std::to_string(rest) + ", не меньшие " + std::to_string(lowest) + ":", divisors,
                page);
  page.WriteLine();
  WriteWords(FileText("проверяем запись числа " + n + " в каждой из этих систем:"), page);
  std::vector<std::vector<std::string>> rows{{"b", FileText("запись числа " + n), FileText("подходит")}};
  for (const long long base : divisors) {
    const std::vector<int> record = RecordOf(number, base);
    const bool ends = EndsWith(record, ending.digits);
    rows.push_back({std::to_string(base), DigitsText(record, base), FileText(ends ? "да" : "нет")});
    if (ends) result.bases.push_back(base);
  }
  WriteTable(rows, page);
  return Answer(result, page);
}

namespace {

BigInt PolynomialValue(const std::vector<int>& digits, long long base) {
  BigInt value = 0;
  for (const int digit : digits) value = value * BigInt(base) + digit;
  return value;
}

// "1 * b ^ 2 + 3 * b ^ 0", the digits 0 left out.
std::vector<std::string> PolynomialParts(const std::vector<int>& digits) {
  std::vector<std::string> parts;
  int power = static_cast<int>(digits.size()) - 1;
  for (const int digit : digits) {
    if (digit != 0) {
      parts.push_back((parts.empty() ? "" : "+ ") + std::to_string(digit) + " * b ^ " + std::to_string(power));
    }
    --power;
  }
  return parts;
}

// The smallest base from lowest on at which the value is not below number.
long long FirstBaseReaching(const std::vector<int>& digits, long long lowest, long long number) {
  long long low = lowest;
  long long high = std::max(lowest, number + 1);  // the value of two digits or more is at least the base
  while (low < high) {
    const long long middle = low + (high - low) / 2;
    if (PolynomialValue(digits, middle) >= BigInt(number)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

constexpr long long kMostRowsInFull = 12;

}  // namespace

UnknownBasesResult FindBase(long long number, const BaseDigitsVerdict& numeral, TextSink& page) {
  const std::string n = std::to_string(number);
  const long long lowest = LowestBase(numeral.digits);
  WriteWords(FileText("ищем основания b, в которых число " + n + " записывается как " + numeral.text), page);
  WriteWords(FileText(LargestDigitWords(numeral.digits)), page);
  UnknownBasesResult result;
  if (numeral.digits.size() == 1) {
    const int digit = numeral.digits.front();
    WriteWords(FileText("запись из одной цифры " + numeral.text + " в любой системе с основанием b >= " +
                        std::to_string(lowest) + " означает число " + std::to_string(digit)),
               page);
    if (digit == number) result.every_base_above = lowest - 1;
    return Answer(result, page);
  }
  std::vector<std::string> parts{numeral.text + " ="};
  for (const std::string& part : PolynomialParts(numeral.digits)) parts.push_back(part);
  parts.push_back("= " + n);
  WriteWrapped(parts, page);
  WriteWords(FileText("значение растёт вместе с основанием b: ищем b, при котором оно равно " + n), page);
  const long long reaching = FirstBaseReaching(numeral.digits, lowest, number);
  std::vector<std::vector<std::string>> rows{{"b", FileText("значение")}};
  const auto row = [&](long long base) {
    rows.push_back({std::to_string(base), PolynomialValue(numeral.digits, base).str()});
  };
  if (reaching - lowest + 1 <= kMostRowsInFull) {
    for (long long base = lowest; base <= reaching; ++base) row(base);
  } else {
    row(lowest);
    row(lowest + 1);
    rows.push_back({"...", "..."});
    for (long long base = reaching - 2; base <= reaching; ++base) row(base);
  }
  page.WriteLine();
  WriteTable(rows, page);
  page.WriteLine();
  const BigInt value = PolynomialValue(numeral.digits, reaching);
  if (value == BigInt(number)) {
    WriteWords(FileText("при b = " + std::to_string(reaching) + " значение равно " + n), page);
    result.bases.push_back(reaching);
  } else if (reaching == lowest) {
    WriteWords(FileText("уже при b = " + std::to_string(lowest) + " значение больше " + n), page);
  } else {
    WriteWords(FileText("при b = " + std::to_string(reaching - 1) + " значение меньше " + n +
                        ", при b = " + std::to_string(reaching) + " больше"),
               page);
  }
  return Answer(result, page);
}

BaseDigitsVerdict ParseDigits(std::string_view text, bool leading_zero) {
  BaseDigitsVerdict verdict;
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) {
    verdict.refusal = "нет ни одной цифры";
    return verdict;
  }
  if (text.size() > kLongestBaseDigits) {
    verdict.refusal = "больше " + std::to_string(kLongestBaseDigits) + " цифр";
    return verdict;
  }
  for (const char ch : text) {
    const int digit = DigitValueOrNone(ch);
    if (digit < 0) {
      verdict.refusal = static_cast<unsigned char>(ch) >= 0x80 ? "цифры — 0-9 и латинские буквы A-Z"
                                                               : "«" + std::string(1, ch) + "» — не цифра";
      return verdict;
    }
    verdict.digits.push_back(digit);
    verdict.text += DigitText(digit, kHighestLetteredBase);
  }
  if (!leading_zero && verdict.digits.size() > 1 && verdict.digits.front() == 0) {
    verdict.refusal = "запись числа не начинается с 0";
  }
  return verdict;
}

}  // namespace unknown_base_steps

BaseDigitsVerdict ParseBaseDigits(std::string_view text, bool leading_zero) {
  return unknown_base_steps::ParseDigits(text, leading_zero);
}

UnknownBasesResult SolveBasesEnding(long long number, const BaseDigitsVerdict& ending, TextSink& page) {
  return unknown_base_steps::BasesEnding(number, ending, page);
}

UnknownBasesResult SolveFindBase(long long number, const BaseDigitsVerdict& numeral, TextSink& page) {
  return unknown_base_steps::FindBase(number, numeral, page);
}

}  // namespace radix
