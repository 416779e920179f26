// The prompts for a base, a number in a base and a decimal number.
#pragma once

#include <cstdint>
#include <string>

#include "core/real.h"

// Asks until the answer is a base from 2 to 16.
void AskBase(uint8_t& base);

// A number typed in a base. text is the line as typed without the blanks around
// it, for the report's given-number line; numeral is the same number with "."
// for its point, a typed "," included, which every later step works with.
struct TypedNumber {
  std::string text;
  std::string numeral;
};

// Asks until the line holds a number of the base: blanks around it, then an
// optional "-", digits of the base and at most one "." or ",", with at least one
// digit. A blank line is no answer (the cursor waits on the next line); any other
// line is refused with a message about its first wrong character, and the prompt
// is written again. Ordinal 1 asks for the first number, 2 for the second,
// anything else for "a" number.
TypedNumber AskNumber(uint8_t Ordinal, uint8_t base);
// The value typed, cut towards zero to Precision digits after the point.
void AskDecimal(uint8_t Ordinal, Real& value);
