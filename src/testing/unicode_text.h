// UTF-8 text as its Unicode characters, for tables of cases that give texts.
#pragma once

#include <string>
#include <string_view>

namespace radix {

std::u32string UnicodeText(std::string_view utf8);

}  // namespace radix
