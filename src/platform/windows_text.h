// Windows names files and passes arguments in UTF-16; the program's strings are
// UTF-8 (names, messages) or CP866 (the screen). These convert between the two
// explicitly, never through the ANSI code page, whose table depends on the
// Windows installed.
#pragma once

#include <string>
#include <string_view>

namespace radix {

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace radix
