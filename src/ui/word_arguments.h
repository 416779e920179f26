// The arguments of an exercise given as words (the command line and the task
// files), checked by the same input rules as the prompts, with their refusals.
#pragma once

#include <string>
#include <string_view>

#include "core/real.h"
#include "ui/input_rules.h"

namespace radix {

// Why an argument or a line of tasks cannot be solved: one line for standard
// error (UTF-8) that names what is wrong.
struct BadInput {
  std::string message;
};

// Each takes the argument's name for the message ("основание", "первое
// число"...) and its text, blanks around it dropped; a refused one throws BadInput.

// A base from 2 to 36 written as a whole number.
int BaseArgument(std::string_view name, std::string_view text);
// A number of the base: an optional "-", digits of the base and at most one "." or ",".
TypedNumber NumeralArgument(std::string_view name, std::string_view text, int base);
// A decimal number, exactly as typed, at most 20 digits after its point.
Real DecimalArgument(std::string_view name, std::string_view text);
// UTF-8 text as its Unicode characters; a line of the menus must hold it.
std::u32string TextArgument(std::string_view name, std::string_view text);
// The number of places after the point: 0 to 8.
int PrecisionArgument(std::string_view text);

// "<name> «<text>»: <why>" as a refusal.
[[noreturn]] void RefuseArgument(std::string_view name, std::string_view text, std::string_view why);

}  // namespace radix
