// The form of a number typed in a base: an optional "-", digits of the base
// and at most one "." or ",", with a digit at least.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// The line without the blanks before and after it.
std::string_view WithoutBlanksAround(std::string_view line);

// Why a number, its blanks around already dropped, is not of that form: the
// screen lines (CP866) of the message about its first wrong character from the
// left, or no line at all when it is of the form. A Cyrillic letter that looks
// like a Latin digit of the base is named as such; one that looks like a Latin
// letter that is no digit of the base (С in base 10) is refused like any other
// character.
std::vector<std::string> NumberRefusal(std::string_view number, uint8_t base);

}  // namespace radix
