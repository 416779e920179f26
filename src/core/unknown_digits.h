// An expression of numerals of one base with unknown digits x (and y), each
// the same digit wherever it stands: the least (or greatest) digit for which
// the expression's value is a multiple of a number, and the quotient. The
// page expands every numeral by powers of the base with the unknowns kept as
// letters, gathers the expression into a + b * x (+ c * y, and products of
// such), and tries the digits in a table until the first one that works.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/big_int.h"

namespace radix {

class TextSink;

// The largest multiple the tasks ask about, and the most decimal digits the
// expression's value may reach, so that every row of the table keeps within the page.
inline constexpr long long kLargestMultiple = 1000000;
inline constexpr int kMostExpressionDigits = 30;

// A digit of a numeral: its value, or one of the unknowns.
inline constexpr int kUnknownX = -1;
inline constexpr int kUnknownY = -2;

struct DigitNumeral {
  std::string text;         // as the page writes it: digits upper-case, the unknowns "x" and "y"
  std::vector<int> digits;  // highest place first
};

// Numerals joined by operators, "*" binding before "+" and "-".
struct DigitExpression {
  int base = 0;
  std::vector<DigitNumeral> numerals;
  std::vector<char> operators;  // '+', '-' or '*', one between each two numerals
  bool has_y = false;
};

// The expression as typed: numerals of the base (2 to 36) of digits 0-9 and
// A-Z (either case), with the unknowns x and y (a lower-case x or y always,
// an upper-case one where it is not a digit of the base), parted by "+", "-"
// and "*" with any blanks. It must hold x, and may hold y beside it. refusal
// is empty for a good one, else why not (UTF-8).
struct DigitExpressionVerdict {
  DigitExpression expression;
  std::string refusal;
};
DigitExpressionVerdict ParseDigitExpression(int base, std::string_view text);

// The digits found (y only when the expression holds it) and the quotient of
// the value by the multiple; found is false when no digit works.
struct UnknownDigitsResult {
  bool found = false;
  int x = 0;
  std::optional<int> y;
  BigInt quotient;
};

// The worked page and its answer line for a parsed expression and a multiple
// from 1 to kLargestMultiple: the least x (for two unknowns, the least x and
// for it the least y), or with greatest the greatest ones. An unknown in the
// leading place of a numeral of more than one digit is never 0.
UnknownDigitsResult SolveUnknownDigits(const DigitExpression& expression, long long multiple, bool greatest,
                                       TextSink& page);

}  // namespace radix
