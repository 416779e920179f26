// The prompts for a base, a number in a base and a decimal number. Each asks
// until the answer is good: it reads a line, checks it by the input rules, and
// either gives the value or writes the error line and asks again. Esc at any
// of them leaves the exercise (PromptLeft).
#pragma once

#include <string>
#include <string_view>

#include "core/real.h"
#include "ui/input_rules.h"

namespace radix {

struct Session;

// Thrown when Esc is pressed at a prompt of an exercise: the user leaves the
// exercise before it is solved, and its runner undoes its start.
struct PromptLeft {};

// Which number a prompt asks for: "введите первое ...", "второе" or neither.
enum class Ordinal { kAny, kFirst, kSecond };

// A base from 2 to 36 (base 10 gets a remark about calculators).
int AskBase(Session& session);
// A number of the base: an optional "-", digits of the base and at most one
// "." or ",", with a digit at least. A blank line is no answer; any other
// line is refused with a message about its first wrong character.
TypedNumber AskNumber(Session& session, Ordinal ordinal, int base);
// A decimal number, exactly as typed, at most 20 digits after its point; the
// line must hold nothing but the number and blanks around it.
Real AskDecimal(Session& session, Ordinal ordinal);
// A whole decimal number from low to high after the prompt (UTF-8): "Сколько
// чисел? (2-10): ". Any other line gets the refusal (UTF-8) and the prompt again.
long long AskWholeNumber(Session& session, std::string_view prompt, long long low, long long high,
                         std::string_view refusal);

}  // namespace radix
