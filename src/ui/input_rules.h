// What the program takes as a base, a number of a base and a decimal, and why
// it refuses the rest: one set of rules for the prompts and for the words of
// the command line and the task files, which differ only in how they ask again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/input_limits.h"
#include "core/real.h"

namespace radix {

// A number typed in a base. text is the number as typed without the blanks
// around it, for the report's given-number line; numeral is the same number
// with "." for its point, a typed "," included, which every later step works with.
struct TypedNumber {
  std::string text;
  std::string numeral;
};

// A base: a whole number (decimal digits, or "$" and hexadecimal digits, with
// an optional sign) from 2 to 36. refusal is empty for a good one, else its
// message (UTF-8); a whole number too long for 64 bits is out of range too.
struct BaseVerdict {
  int base = 0;
  const char* refusal = nullptr;
};
BaseVerdict CheckBase(std::string_view word);

// A decimal, its exact value: an optional sign, digits with at most one "."
// or "," and a digit at least, then perhaps "e" or "E", a sign and digits.
// The word is UTF-8 without the blanks around it. refusal is empty for a good
// one, else its message (UTF-8), as the number prompts word it: a blank, the
// first character that cannot stand where it is (a Cyrillic "е" for the
// exponent's Latin one), a second point, no digit; or more than
// kMostTypedPlaces digits after its point.
struct DecimalVerdict {
  Real value;
  std::string refusal;
};
DecimalVerdict CheckDecimal(std::string_view word);

// A number of the base as DOS text, its blanks around already dropped: the
// screen lines (CP866) of its refusal (NumberRefusal), none when it is good.
std::vector<std::string> CheckNumeral(std::string_view dos_text, int base);
// A good number as typed and as the numeral the steps work with.
TypedNumber TypedNumeral(std::string_view dos_text);

}  // namespace radix
