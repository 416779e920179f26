// The words that name a base on the pages, the prompts and the task
// sentences (UTF-8). Bases 2 to 16 are named by their adjectives, "двоичная"
// to "шестнадцатеричная"; a base past 16 by its number: "система счисления с
// основанием 20".
#pragma once

#include <string>
#include <string_view>

namespace radix {

// Whether the base has an adjective of its own: 2 to 16.
bool HasBaseAdjective(int base);

// The system of the base with a preposition, in the forms the texts need.
enum class BaseForm {
  kIn,    // "в двоичной системе" | "в системе счисления с основанием 20"
  kInto,  // "в двоичную систему счисления" | "в систему счисления с основанием 20"
  kIntoSystem,  // "в двоичную систему" | "в систему счисления с основанием 20"
  kIntoShort,  // "в двоичную" (after "из ... системы счисления") | "в систему счисления с основанием 20"
  kFrom,  // "из двоичной системы счисления" | "из системы счисления с основанием 20"
};
std::string BaseWords(int base, BaseForm form);

// A noun of a number qualified by its base: up to 16 by the adjective before
// it, its stem completed by ending ("двоичное число" for "число" and "ое"),
// past 16 by the words after it ("число в системе счисления с основанием 20").
std::string QualifiedByBase(int base, std::string_view noun, std::string_view ending);

}  // namespace radix
