// How a character of the Windows table stands in a text-coding report, so
// that the report stays plain text.
#pragma once

#include <string>

namespace radix {

// Control characters (codes 0 to 31 and 127) by their ASCII names ("ESC",
// "DEL"), the one code the Windows table leaves without a character (0x98)
// as "(нет символа)", every other character as itself; CP1251 text.
std::string CharacterForReport(char windows_char);

}  // namespace radix
