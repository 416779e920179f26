// The keys of a web page as the DOS codes the program reads, as the terminal
// console gives them. The page passes each key as the browser names it (the
// KeyboardEvent's key: "Enter", "ArrowUp", "F3", or the character typed, as
// UTF-8) and whether Ctrl was held; typed text that arrives without key
// events (a phone's keyboard, pasting) comes one character at a time.
#pragma once

#include <string_view>
#include <vector>

namespace radix {

// The DOS codes of one key: an extended key is 0 and its scan code, a
// character that CP866 lacks a key beyond the DOS codes; none for a key the
// program has no code for (a lone Shift, Ctrl with most keys).
std::vector<int> DosKeysOfBrowserKey(std::string_view key, bool ctrl);

}  // namespace radix
