// The text prompt of the menus: "Вводите символы (Enter для конца): ", then
// the characters, one a key, each echoed as typed, until Enter. A key is any
// character; Esc as the first key leaves the exercise (PromptLeft), after it
// Esc is a character of the text.
#pragma once

#include <string>

namespace radix {

struct Session;

std::u32string ReadTypedText(Session& session);

}  // namespace radix
