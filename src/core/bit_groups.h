// Binary to octal or hexadecimal by groups of three or four bits, and back
// digit by digit. Numerals are checked ones: an optional "-", digits of the
// base, at most one ".".
#pragma once

#include <string>
#include <string_view>

namespace radix {

class TextSink;

// The digit of a group of three or four binary digits ("101" gives 5, "1111"
// gives F); a character other than "0" and "1" reads as the digit 0.
char BitGroupDigit(std::string_view group);
// The four binary digits of a digit "0" to "9", "A" to "F" or "a" to "f";
// any other character reads as the digit 0.
std::string DigitBitGroup(char digit);

// The binary numeral in base 8 or 16, grouped from the point outwards with
// zeros filled in at both ends; zeros are never trimmed (00001 gives 01, 101.
// gives 5.). The steps: an empty line, "переводим число в восьмеричную (or
// шестнадцатеричную) систему счисления", an empty line and "X = <result>".
std::string BinaryToOctalHex(int base, std::string_view numeral, TextSink& steps);
// The numeral in base 8 or 16 in binary, each digit its group of bits, the
// zeros the groups bring trimmed at both ends (nothing left is "0"). The
// steps: an empty line, "переводим число в двоичную систему счисления", an
// empty line and "X = <result>".
std::string OctalHexToBinary(int base, std::string_view numeral, TextSink& steps);

// The reports of the exercises: "дано число: <typed_text>" and the steps above.
void SolveBinaryToOctalHex(int base, std::string_view typed_text, std::string_view numeral, TextSink& report);
void SolveOctalHexToBinary(int base, std::string_view typed_text, std::string_view numeral, TextSink& report);

}  // namespace radix
