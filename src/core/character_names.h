// How a character stands in a text-coding report, so that the report stays
// plain Windows-table text.
#pragma once

#include <string>

namespace radix {

// Control characters (codes 0 to 31 and 127) by their ASCII names ("ESC",
// "DEL"), a character of the Windows table as itself, any other by its
// Unicode number ("U+2591"); CP1251 text.
std::string CharacterForReport(char32_t ch);
// The same inside a text, where a name stands in angle brackets ("<LF>").
std::string CharacterInText(char32_t ch);

}  // namespace radix
