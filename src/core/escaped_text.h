// Text from outside the program (an argument, a line of a task file) as it may
// stand in a message or a header line on a terminal: nothing in it can move
// the cursor, clear the screen or break the line.
#pragma once

#include <string>
#include <string_view>

namespace radix {

// UTF-8 text with its control characters (U+0000 to U+001F, U+007F to U+009F)
// and every byte that is not part of well-formed UTF-8 written as escapes:
// "\0", "\t", "\n" and "\r" by name, the rest as "\xHH", one for each byte
// (U+0085 is "\xC2\x85"). Everything else, a backslash too, stays as it is.
std::string EscapedText(std::string_view text);

}  // namespace radix
