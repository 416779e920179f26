// Whether a pupil's answer is the result that a report states, and where it
// first differs. A number is compared as a number of the result's base: its
// point "." or ",", letters of either case, zeros that change nothing, a
// period in brackets ("0.0(0011)") all as the pupil writes them. A result that
// does not end is right both exactly and cut towards zero after at least the
// precision's digits; one the report could only cut short ("0.0001...") is
// right as its own digits or as those digits cut after the precision's.
#pragma once

#include <optional>
#include <string>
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
  // Of a wrong answer, why, in words that do not give the result away
  // (UTF-8): "не та цифра в 3-м знаке после точки", "не тот знак".
  std::string reason;
};

// stated is a numeral of the base with an optional period in brackets, or
// ending in "..." when cut short. A fraction that does not end is right in
// its periodic form, and cut or rounded after the precision's digits or more
// unless period_asked (the task asked for its period). A wrong one names the
// first digit that differs, counted from the point: "не та цифра во 2-м
// разряде целой части" (the units are the 1st), "... в 3-м знаке после
// точки"; one merely cut too short says "мало знаков — нужно не меньше 3
// знаков после точки", one of the other sign "не тот знак".
AnswerVerdict CompareNumber(std::string_view stated, std::string_view answer, int base, int precision,
                            bool period_asked = false);
// The value of a number written in the base as CompareNumber reads it; none
// for one that is cut ("...") or no number.
std::optional<Real> WrittenValue(std::string_view text, int base);
// stated is the code ("1.1010.10", "1.011") and, for a whole number, "; в
// 8-разрядной ячейке: 11111011" after it (UTF-8). Right: the sign-point form,
// its digits after the sign extended or not ("1.011", "1.1011"), or the
// digits of the cell or of any wider one with the sign extended
// ("11111011", "111111111011"); extension is the digit that widens a
// negative code ('1' for the inverse and complement codes, '0' for the
// direct one, whose sign stays first). Digits without the point narrower
// than the cell are "нужна 8-разрядная ячейка".
AnswerVerdict CompareCode(std::string_view stated, std::string_view answer, char extension);
// Codes of the base one after another, split by blanks (commas too in the answer).
AnswerVerdict CompareCodes(std::string_view stated, std::string_view answer, int base);
// UTF-8 texts, character by character, the blanks around them dropped.
AnswerVerdict CompareText(std::string_view stated, std::string_view answer);

}  // namespace radix
