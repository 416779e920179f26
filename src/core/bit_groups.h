// Binary to octal or hexadecimal by groups of three or four bits, and back
// digit by digit. Numerals are checked ones: an optional "-", digits of the
// base, at most one ".".
#pragma once

#include <string>
#include <string_view>

#include "core/answer_line.h"

namespace radix {

class TextSink;

// The digit of a group of three or four binary digits ("101" gives 5, "1111"
// gives F); a character other than "0" and "1" reads as the digit 0.
char BitGroupDigit(std::string_view group);
// The four binary digits of a digit "0" to "9", "A" to "F" or "a" to "f";
// any other character reads as the digit 0.
std::string DigitBitGroup(char digit);

// The steps of both directions: an empty line, "переводим число в
// восьмеричную (шестнадцатеричную, двоичную) систему счисления", an empty
// line, two rows that line each digit of base 8 or 16 up with its group of
// bits, an empty line and "X = <result>". In the row of groups the columns
// stand one blank apart and the point is a column of its own; each digit is
// under (or over) the last bit of its group, and a "-" stands in front of the
// first group and of the first digit:
//   -001 101 . 010
//     -1   5 .   2
// An integer part without digits is the digit 0; a number without fraction
// digits has no point in the rows. Characters that are no digits of the base
// read as 0, and the result is in normal form (NormalNumeral).

// The binary numeral in base 8 or 16: the groups, filled with zeros at both
// ends, over their digits.
std::string BinaryToOctalHex(int base, std::string_view numeral, TextSink& steps);
// The numeral of base 8 or 16 in binary: the digits over their groups.
std::string OctalHexToBinary(int base, std::string_view numeral, TextSink& steps);

// The reports of the exercises: "дано число: <typed_text>", the steps above,
// an empty line and "Ответ: <number> в двоичной системе = <result> в
// восьмеричной системе" (both numbers in normal form; the other way for the
// conversion to binary).
WrittenAnswer SolveBinaryToOctalHex(int base, std::string_view typed_text, std::string_view numeral, TextSink& report);
WrittenAnswer SolveOctalHexToBinary(int base, std::string_view typed_text, std::string_view numeral, TextSink& report);

}  // namespace radix
