// What the exam's tasks on the size of a text share: the encoding as a word
// of the command line and the task lines, as a menu's choice, and as a task
// sentence says it.
#pragma once

#include <string>
#include <string_view>

#include "core/text_size.h"
#include "exercises/exercise_request.h"

namespace radix {

struct Session;

// Whether every character takes the same bits: all but UTF-8 (UTF-16 for a
// text without a character past U+FFFF).
bool FixedWidth(TextEncoding encoding);
// "cp1251", "cp866", "koi8-r" (or "koi8"), "utf-8", "utf-16", "utf-32", "8",
// "16", "32"; with fixed_only UTF-8 is refused. A bad word throws BadInput.
TextEncoding EncodingArgument(std::string_view word, bool fixed_only);
// The encoding's word on a task line: "utf-8", "16".
std::string EncodingWord(TextEncoding encoding);
// The menu "Какая кодировка?" of the encodings (of the fixed ones with
// fixed_only); false when the user left.
bool ChooseEncoding(Session& session, Choices& choices, bool fixed_only);
// "у символа € нет кода в кодировке КОИ-8R" (UTF-8): why a text is refused.
std::string NotEncodedWhy(TextEncoding encoding, char32_t ch);
// "ОШИБКА, у символа € нет кода в кодировке КОИ-8R" on the screen, the
// character by its number where the console cannot draw it.
void ShowNotEncoded(Session& session, TextEncoding encoding, char32_t ch);
// How a task sentence names it: "в кодировке UTF-8", "в кодировке, где
// каждый символ кодируется 16 битами".
std::string EncodingSentenceWords(TextEncoding encoding);

}  // namespace radix
