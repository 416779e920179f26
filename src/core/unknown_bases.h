// The bases in which a decimal number is written in a given way: the bases
// whose record of the number ends in given digits (the page subtracts the
// last digit, lists the divisors of the rest that may be bases and checks
// each against the record in a table), and the bases whose record of it is a
// given numeral (the page writes the numeral as a polynomial of the base and
// finds its root in the table of its values, which grow with the base).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

class TextSink;

// The largest number the tasks take: its divisors are found by trial.
inline constexpr long long kLargestRecordedNumber = 1000000000000LL;
inline constexpr size_t kLongestBaseDigits = 40;

// Digits as typed: 0-9 and A-Z (either case), at least one and at most
// kLongestBaseDigits, blanks around them dropped; as a whole numeral
// (leading_zero false) it does not begin with 0 unless it is "0". refusal is
// empty for good digits, else why not (UTF-8).
struct BaseDigitsVerdict {
  std::vector<int> digits;  // highest place first
  std::string text;         // upper-case
  std::string refusal;
};
BaseDigitsVerdict ParseBaseDigits(std::string_view text, bool leading_zero);

// The bases found in increasing order, or every base above a number.
struct UnknownBasesResult {
  std::vector<long long> bases;
  std::optional<long long> every_base_above;
};

// The worked pages and their answer lines, for a number from 0 to
// kLargestRecordedNumber and parsed digits: "Ответ: 4, 68", "Ответ: такого
// основания нет", "Ответ: любое основание больше 3".
UnknownBasesResult SolveBasesEnding(long long number, const BaseDigitsVerdict& ending, TextSink& page);
UnknownBasesResult SolveFindBase(long long number, const BaseDigitsVerdict& numeral, TextSink& page);

}  // namespace radix
