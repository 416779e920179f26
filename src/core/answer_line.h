// The last line of every report that reaches its result: "Ответ: " and the
// result stated in words a teacher accepts, its numerals in normal form.
#pragma once

#include <string>
#include <string_view>

#include "core/real.h"
#include "core/self_check.h"

namespace radix {

class TextSink;

// " в двоичной системе", " в шестнадцатеричной системе" (file text).
std::string InBaseWords(int base);
// A numeral in normal form followed by its base in words: "1100.011 в двоичной системе".
std::string NumeralInBase(std::string_view numeral, int base);
// A result cut short of its exact value: the numeral in normal form, three
// points, its base and " (приближённо)":
// "0.00011001100110011... в двоичной системе (приближённо)".
std::string ApproximateNumeralInBase(std::string_view numeral, int base);
// " (приближённо)" after a decimal result that differs from the exact one.
std::string Approximately(std::string_view decimal);
// A value's decimal digits cut towards zero after precision places, in normal
// form; a negative value keeps its sign when they are all zeros: -14 / 151 at
// precision 0 is "-0", a number below zero that begins so.
std::string CutDecimal(const Real& value, int precision);
// An exact decimal value in normal form, every digit written ("2.5", "-45",
// "0.0625"); one that no decimal fraction ends in its periodic form ("0.(3)"),
// or cut as CutDecimal cuts it with "... (приближённо)" when the period is too
// long.
std::string DecimalForAnswer(const Real& value, int precision);
// Two numbers and the sign of an operation between them (" / "), a negative
// second number in brackets: "5 / (-3)".
std::string OperationText(std::string_view a, std::string_view sign, std::string_view b);
// The same followed by " в десятичной системе", and for a cut one "...
// в десятичной системе (приближённо)", as a result of a conversion is stated.
std::string DecimalInBaseWords(const Real& value, int precision);
// The decimal as an answer states its result: every digit, its periodic
// form, or its digits cut towards zero after precision places and "...".
std::string DecimalResult(const Real& value, int precision);

// What a solver gives back of the report it wrote: the answer line it ends
// with and the part of it that is the result (both file text), and, of a
// report that checks itself, what the check found.
struct WrittenAnswer {
  std::string line;
  std::string result;
  CheckResult check = CheckResult::kAgrees;
};
// "Ответ: " and the statement, as one line; result is the part of the
// statement that states the result.
WrittenAnswer WriteAnswer(std::string_view statement, std::string_view result, TextSink& report);
// The same for a statement that is the result whole: the codes, the text, a count.
WrittenAnswer WriteAnswer(std::string_view statement, TextSink& report);

}  // namespace radix
