// Whether a pupil's answer is the result that a report states, and where it
// first differs. A number is compared as a number of the result's base: its
// point "." or ",", letters of either case, zeros that change nothing, a
// period in brackets ("0.0(0011)") all as the pupil writes them. A result that
// does not end is right both exactly and cut towards zero after at least the
// precision's digits; one the report could only cut short ("0.0001...") is
// right as its own digits or as those digits cut after the precision's.
#pragma once

#include <optional>
#include <string_view>

#include "core/real.h"

namespace radix {

enum class AnswerMatch {
  kRight,
  kWrong,
  kUnreadable,  // not a number of the base, not a code
};

struct AnswerVerdict {
  AnswerMatch match = AnswerMatch::kWrong;
  // Of a wrong answer: the place (from 1) of the first digit, code or
  // character in which it differs from the result, the result's digits
  // counted from its first without sign or point; 0 when only the sign differs.
  int first_difference = 0;
};

// stated is a numeral of the base with an optional period in brackets, or
// ending in "..." when cut short.
AnswerVerdict CompareNumber(std::string_view stated, std::string_view answer, int base, int precision);
// The value of a number written in the base as CompareNumber reads it; none
// for one that is cut ("...") or no number.
std::optional<Real> WrittenValue(std::string_view text, int base);
// stated is the code ("1.1010.10", "1.011") and, for a whole number, "; в
// 8-разрядной ячейке: 11111011" after it (UTF-8): the answer's digits 0 and 1
// must be those of the code or of the cell.
AnswerVerdict CompareCode(std::string_view stated, std::string_view answer);
// Codes of the base one after another, split by blanks (commas too in the answer).
AnswerVerdict CompareCodes(std::string_view stated, std::string_view answer, int base);
// UTF-8 texts, character by character, the blanks around them dropped.
AnswerVerdict CompareText(std::string_view stated, std::string_view answer);

}  // namespace radix
