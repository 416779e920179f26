// A numeral as the program holds it: an optional "-" in front, digits, and at
// most one "." between the integer part and the fraction (everything after the
// first "." is the fraction). Helpers shared by every worked exercise.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace radix {

class TextSink;

// Removes a leading "-"; whether there was one.
bool TakeSign(std::string& numeral);
// The numeral without its leading "-".
std::string WithoutSign(std::string numeral);
// The characters before the first "." (all of them without one).
std::size_t IntegerLength(std::string_view numeral);
// The characters after the first "." (none without one).
std::size_t FractionLength(std::string_view numeral);

// The numeral as a result is written: no leading zeros ("01" is "1"), a "0"
// before a leading point ("0.75"), a point only with digits after it ("15."
// is "15"), no trailing zeros after the point ("48.E0" is "48.E"), zero
// without a sign and an empty magnitude written "0".
std::string NormalNumeral(std::string_view numeral);

// count times the character; nothing for a count of 0 or less.
void WriteRepeated(TextSink& sink, int count, char ch);
void WriteBlanks(TextSink& sink, int count);

}  // namespace radix
