// The prompts for a base, a number in a base and a decimal number. Each asks
// until the answer is good: it reads a line, checks it, and either gives the
// value or writes the error line and asks again.
#pragma once

#include <string>

#include "core/real.h"

struct Session;

// Which number a prompt asks for: "введите первое ...", "второе" or neither.
enum class Ordinal { kAny, kFirst, kSecond };

// A number typed in a base. text is the line as typed without the blanks around
// it, for the report's given-number line; numeral is the same number with "."
// for its point, a typed "," included, which every later step works with.
struct TypedNumber {
  std::string text;
  std::string numeral;
};

// A base from 2 to 16 (base 10 gets a remark about calculators).
int AskBase(Session& session);
// A number of the base: an optional "-", digits of the base and at most one
// "." or ",", with a digit at least. A blank line is no answer; any other
// line is refused with a message about its first wrong character.
TypedNumber AskNumber(Session& session, Ordinal ordinal, int base);
// The value typed, cut towards zero to the precision in force.
Real AskDecimal(Session& session, Ordinal ordinal);
// A decimal number that fits the ladder of a conversion (below 2^63 in magnitude).
Real AskLadderDecimal(Session& session, Ordinal ordinal);
