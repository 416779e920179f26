// How many digits of a kind the record of a huge expression has: a sum of
// powers such as 4 ^ 2014 + 2 ^ 2015 - 8 written in a base. The page rewrites
// every term as c * BASE ^ n, sorts them, and reads the record by the
// patterns of powers: BASE ^ n is 1 followed by n zeros, BASE ^ n - BASE ^ m
// is n - m digits BASE - 1 followed by m zeros, c * BASE ^ n puts the digit c
// at place n. The value itself is never worked out: the record is known as
// runs of equal digits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/big_int.h"

namespace radix {

class TextSink;

inline constexpr int kLowestCountedBase = 2;
inline constexpr int kHighestCountedBase = 100;
inline constexpr int kLargestExponent = 100000;
// The most digits in the base that a term no power pattern covers may have:
// its record is written out.
inline constexpr int kLongestTermRecord = 100;

// A term of the sum: [-]c * a ^ k, or [-]c alone (a is 0 then).
struct PowerTerm {
  bool negative = false;
  BigInt coefficient = 1;
  long long power_base = 0;
  int exponent = 0;
};

struct PowerSum {
  int base = 0;
  std::vector<PowerTerm> terms;
};

// The expression as typed: terms [+|-][c*]a^k or [+|-]c with whole decimal c,
// a and k (c at most 30 digits, a from 2 to 10^18, k at most kLargestExponent),
// the first one's sign "+" only when written, any blanks. The base is 2 to
// 100. Refused too: a term that is no power of the base times a number of at
// most kLongestTermRecord digits, and a value that is not above 0. refusal is
// empty for a good one, else why not (UTF-8).
struct PowerSumVerdict {
  PowerSum sum;
  std::string refusal;
};
PowerSumVerdict ParsePowerSum(int base, std::string_view text);

enum class CountedKind { kDigit, kAbove, kZeros, kNonzero };

// What is counted: one digit, the digits above one, the zeros, or the digits other than 0.
struct DigitQuery {
  CountedKind kind = CountedKind::kDigit;
  int digit = 0;
};

// A digit of the base as typed: up to base 36 one character 0-9 or A-Z
// (either case), past it the decimal value. refusal as above.
struct QueryDigitVerdict {
  int digit = 0;
  std::string refusal;
};
QueryDigitVerdict ParseQueryDigit(int base, std::string_view text);

struct DigitCountResult {
  long long count = 0;
};

// The worked page and its answer line, "Ответ: 2013".
DigitCountResult SolveDigitCount(const PowerSum& sum, const DigitQuery& query, TextSink& page);

}  // namespace radix
