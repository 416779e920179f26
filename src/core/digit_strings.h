// Column arithmetic on numbers kept as strings of digit characters, the way a
// pupil works on paper, so that every intermediate value can be written into a
// report as it stands.
//
// A digit string holds a number in a base from 2 to 36: an optional "-" in
// front, digit characters, and at most one "." between the integer part and
// the fractional part (everything after the first "." is the fractional part).
// Digits are read with DigitValue, so "a".."z" count like "A".."Z" and every
// other character (a blank, a further "-" or ".") reads as the digit 0;
// results are written with DigitChar, upper-case letters only. A code string
// is a binary code as the machine codes write it: a sign digit, "." and the
// magnitude, which may hold one more "." (1.01.10).
//
// The functions are pure: no console, no file, no global state. Strings of any
// length are handled and no result is ever cut. The one refusal: a factor of
// MultiplyByDigit with a digit that is not of the base (its value not below
// the base) throws std::invalid_argument (and fails an assertion in a debug
// build); the checked inputs never hold one.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace radix {

// digits × digit in the base. digits holds digit characters of the base only
// (no sign, no point): a character that is no digit reads as 0, a digit whose
// value is not below the base is refused. The result is not trimmed: it is as long as digits, or longer by the
// carry left at the end (03 × 1 is 03, 123 × 0 is 000, an empty digits gives "").
std::string MultiplyByDigit(uint8_t base, std::string_view digits, char digit);

// Compares the magnitudes of two unsigned digit strings by the values their
// digits read as. Leading characters that read as 0 do not count and a missing
// fractional digit counts as 0 (7 and 7.0 are equal, 05 is less than 6, " 5"
// is less than 7).
std::strong_ordering CompareMagnitudes(std::string_view a, std::string_view b);

// a + b in the base, each a signed digit string (or, both of the same shape,
// a code string); a "-" in front of one operand makes it a subtraction. The
// result is a signed digit string:
// - trailing fractional zeros stay (0.25 + 0.75 is 1.00);
// - leading zeros go, and a zero integer part disappears (0.5 + 0.25 is .75,
//   1.5 + -1.5 is .0), but a whole zero stays "0";
// - a negative a plus a positive b of equal magnitude is "-0", the reverse "0";
// - a point is kept where both aligned operands have one; elsewhere a "."
//   reads as the digit 0;
// - on code strings the carry out of the sign digit shows as an extra leading
//   "1" (0.1.00 + 1.1.01 is 10.0.01), and a sum beginning with "0" loses it.
std::string AddDigitStrings(uint8_t base, std::string_view a, std::string_view b);

// Shifts a code string one place to the left in place: the old sign digit is
// lost, a "0" comes in at the right and both points keep their positions
// (0.10.11 becomes 1.01.10, 0.101 becomes 1.010).
void ShiftCodeLeft(std::string& code);

}  // namespace radix
