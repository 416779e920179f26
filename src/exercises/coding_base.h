// What the text-coding exercises share: the base of their codes and their table.
#pragma once

#include <string>
#include <string_view>

#include "core/text_coding.h"
#include "ui/input_rules.h"

namespace radix {

struct Session;

// AskBase, with two informing lines after a base other than 2, 8 and 16.
int AskCodingBase(Session& session);
// The table as a word: "dos", "windows", "koi8" or "koi8-r".
CodeTable TableArgument(std::string_view text);
// "ОШИБКА, у символа € нет кода в таблице DOS" (UTF-8), for a character given as UTF-8.
std::string NoCodeRefusal(std::string_view character, CodeTable table);
// "ОШИБКА, код 256 больше 255: в таблице нет такого кода" (UTF-8) for a typed
// code of the base that rounds past 255 or below 0, with its decimal value
// beside a whole code of another base that differs from it; empty for a code
// that a table holds.
std::string CodeRangeRefusal(int base, const TypedNumber& code);

}  // namespace radix
