// Characters to their codes in any base and codes back to characters, by the
// DOS or the Windows table. Typed characters and typed codes are DOS text;
// report lines are Windows text. The conversion of each code is a quiet
// sub-step whose lines go to the scratch sink.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/real.h"

namespace radix {

class TextSink;

enum class CodeTable { kDos, kWindows };

// The report line of one typed character: the character, its code in the
// table right-aligned in three places, and the code in the base (2 to 16), as
// in "A =  65 = 1000001". A zero code is "0" without a conversion.
std::string EncodingLine(CodeTable table, int base, char dos_char, int precision, TextSink& scratch);

// The character of a code's value in the table, as Windows text: the low eight
// bits of the value rounded to a whole number, halves away from zero.
char DecodedCharacter(CodeTable table, const Real& value);
// The report line of one typed code (a checked numeral of the base): the code
// as typed and its character, as in "1000001 = A"; nothing when the code
// rounds to zero, which ends the list.
std::optional<std::string> DecodingLine(CodeTable table, int base, std::string_view code, int precision,
                                        TextSink& scratch);

// The reports of the exercises: a line for each character of the text, and
// a line for each code up to the first one that rounds to zero.
void SolveEncoding(CodeTable table, int base, std::string_view dos_text, int precision, TextSink& report,
                   TextSink& scratch);
void SolveDecoding(CodeTable table, int base, const std::vector<std::string>& codes, int precision, TextSink& report,
                   TextSink& scratch);

}  // namespace radix
