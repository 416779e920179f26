// Characters to their codes in any base and codes back to characters, by the
// DOS (CP866), the Windows (CP1251) or the КОИ-8R table. The characters are Unicode ones;
// report lines are Windows text. The conversion of each code is a quiet
// sub-step whose lines go to the scratch sink.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/answer_line.h"
#include "core/real.h"

namespace radix {

class TextSink;

enum class CodeTable { kDos, kWindows, kKoi8 };

// The code of a character in the table, or -1 when the table has none.
int CodeInTable(CodeTable table, char32_t ch);
// "DOS", "Windows" or "КОИ-8R" (UTF-8), as the refusals name the table.
std::string TableName(CodeTable table);

// Codes are bytes: in a base other than ten every code is written with as many
// digits as 255 has there ("01000001" in binary, "041" in octal, "0A" in
// hexadecimal); decimal codes are written as numbers. The numeral has no sign;
// its integer part gets the leading zeros.
std::string ByteWide(int base, std::string numeral);

// A character, its code in the table and that code in the base (2 to 36),
// byte wide; a zero code gets its zeros without a conversion.
struct EncodedCharacter {
  char32_t character = 0;
  int code = 0;
  std::string digits;
};
// The character must have a code in the table.
EncodedCharacter EncodeCharacter(CodeTable table, int base, char32_t ch, int precision, TextSink& scratch);
// Its report line: the character, the code right-aligned in three places and
// the digits, as in "A =  65 = 1000001".
std::string EncodingLine(const EncodedCharacter& encoded);

// A typed code (a checked numeral of the base) and its character in the table:
// the code's value rounded to a whole number, halves away from zero; no
// character for the one code the Windows table leaves unused.
struct DecodedCode {
  std::string code;
  std::optional<char32_t> character;
};
// The code's value rounded to a whole number, as decoding takes it.
BigInt RoundedCode(int base, std::string_view code);
// Nothing when the code rounds to zero, which ends the list. The code must
// round to a value from 0 to 255.
std::optional<DecodedCode> DecodeCode(CodeTable table, int base, std::string_view code, int precision,
                                      TextSink& scratch);
// Its report line: the code as typed and its character, as in "1000001 = A".
std::string DecodingLine(const DecodedCode& decoded);

// The reports of the exercises: a heading with the table, the base and the
// text or the codes (byte wide); a line for each character, or for each code
// up to the first one that rounds to zero; and the answer, the codes or the
// text. Every character of the text must have a code in the table, every code
// must round to a value from 0 to 255.
WrittenAnswer SolveEncoding(CodeTable table, int base, std::u32string_view text, int precision, TextSink& report,
                            TextSink& scratch);
WrittenAnswer SolveDecoding(CodeTable table, int base, const std::vector<std::string>& codes, int precision,
                            TextSink& report, TextSink& scratch);

}  // namespace radix
