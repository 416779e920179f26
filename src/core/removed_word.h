// The word removed from a list, as the exam asks it: «Шрек, Осёл, Фиона,
// Дракон, Кот — герои мультфильма»; one name was struck out with one comma
// and one space, and the text became 16 bytes shorter in an encoding of 16
// bits a character: which name?
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_size.h"

namespace radix {

class TextSink;

// How much shorter the text became: in bytes or in bits.
enum class SizeUnit { kBytes, kBits };

// The words of the list: the text before its first dash ("—", "–" or " - "),
// the whole text without one, cut at its commas, each word without the
// blanks around it; empty words are left out.
std::vector<std::u32string> ListedWords(std::u32string_view text);

enum class RemovedWordOutcome {
  kFound,
  kCharacterNotEncoded,  // a character of the text has no code in the encoding
  kNotFixedWidth,        // the encoding's characters in this text differ in size
  kNotWholeCharacters,   // the difference is not a whole number of characters
  kNoWord,               // no word of the list has the length left
  kSeveralWords,         // more than one word has it
};

// What the page works out, and whether it comes to one word.
struct RemovedWordSearch {
  RemovedWordOutcome outcome = RemovedWordOutcome::kFound;
  char32_t not_encoded = 0;  // the first such character, for kCharacterNotEncoded
  int character_bits = 0;    // the size of one character
  uint64_t removed_characters = 0;
  int64_t word_length = 0;              // the characters removed, less the comma and the space
  std::vector<std::u32string> words;    // the list
  std::vector<std::u32string> matches;  // the different words of that length
};

// The search, with nothing written: the refusals are its outcomes.
RemovedWordSearch FindRemovedWord(TextEncoding encoding, uint64_t shorter, SizeUnit unit, std::u32string_view text);

// The page of a search that finds its word (kFound). The text, the encoding's
// lines and "текст стал короче на 16 байт"; an empty line, "находим число
// вычеркнутых символов", an empty line, "16 байт / 2 байта = 8 символов" (in
// bits "128 бит / 16 бит = 8 символов") and "вместе со словом вычеркнуты
// запятая и пробел: в слове 8 - 2 = 6 символов"; an empty line, "ищем в
// списке слово из 6 символов", an empty line, each word with its length
// ("Дракон: 6 символов"), an empty line, "в списке одно слово из 6 символов:
// Дракон", an empty line and the answer "Дракон". Gives the word; a search
// that does not find one throws std::invalid_argument, with nothing written.
std::u32string SolveRemovedWord(TextEncoding encoding, uint64_t shorter, SizeUnit unit, std::u32string_view text,
                                TextSink& page);

}  // namespace radix
