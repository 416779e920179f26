// The words and short phrases that the text-coding tasks are drawn from, in
// Russian, with capitals, digits, blanks and punctuation; every character has
// a code in both tables.
#pragma once

#include <span>

namespace radix {

// UTF-8, each a different one.
std::span<const char* const> Phrases();

// Words of one school theme, for a list "Кот, Лиса, Волк, Ёж - животные"
// (UTF-8, Russian letters only): the theme after the dash, and its words.
struct WordGroup {
  const char* theme;
  std::span<const char* const> words;
};
std::span<const WordGroup> WordGroups();

}  // namespace radix
