// The words and short phrases that the text-coding tasks are drawn from, in
// Russian, with capitals, digits, blanks and punctuation; every character has
// a code in both tables.
#pragma once

#include <span>

namespace radix {

// UTF-8, each a different one.
std::span<const char* const> Phrases();

}  // namespace radix
