// How a character stands in a text-coding report, so that the report stays
// plain Windows-table text.
#pragma once

#include <string>
#include <string_view>

namespace radix {

// Control characters (codes 0 to 31 and 127) by their ASCII names ("ESC",
// "DEL"), a character of the Windows table as itself, any other by its
// Unicode number ("U+2591"); CP1251 text.
std::string CharacterForReport(char32_t ch);
// The same inside a text, where a name stands in angle brackets ("<LF>").
std::string CharacterInText(char32_t ch);
// "U+" and at least four upper-case hexadecimal digits: "U+2591".
std::string UnicodeNumber(char32_t ch);
// Report text (CP1251) as the screen shows it (CP866): a character that the
// screen's table lacks, and a control character, as its Unicode number; the
// one byte that the Windows table leaves unused as "?".
std::string ReportTextForScreen(std::string_view file_text);

}  // namespace radix
