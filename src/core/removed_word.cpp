#include "core/removed_word.h"

#include <algorithm>
#include <stdexcept>

#include "core/answer_line.h"
#include "core/character_names.h"
#include "core/code_pages.h"
#include "core/counted_nouns.h"
#include "core/page_layout.h"
#include "core/text_sink.h"

namespace radix {

namespace {

// What goes with the word when it is struck out: one comma and one space.
constexpr int64_t kCommaAndSpace = 2;

// The noun after "из": "из 1 символа", "из 4 символов".
constexpr NounForms kOfCharactersNoun{"символа", "символов", "символов"};

// Where the list ends: at its first dash, or at the end of the text.
size_t EndOfList(std::u32string_view text) {
  const size_t dash = std::min({text.find(U'—'), text.find(U'–'), text.find(U" - ")});
  return std::min(dash, text.size());
}

std::u32string_view WithoutBlanksAround(std::u32string_view word) {
  while (!word.empty() && word.front() == U' ') word.remove_prefix(1);
  while (!word.empty() && word.back() == U' ') word.remove_suffix(1);
  return word;
}

std::string WordText(std::u32string_view word) {
  std::string text;
  for (char32_t ch : word) text += CharacterInText(ch);
  return text;
}

// "16 байт / 2 байта", "128 бит / 16 бит": the difference over one character's size.
std::string DifferenceOverCharacter(uint64_t shorter, SizeUnit unit, int character_bits) {
  if (unit == SizeUnit::kBits) {
    return CountedNounForFile(shorter, kBitsNoun) + " / " + CountedNounForFile(character_bits, kBitsNoun);
  }
  return CountedNounForFile(shorter, kBytesNoun) + " / " + CountedNounForFile(character_bits / 8, kBytesNoun);
}

}  // namespace

std::vector<std::u32string> ListedWords(std::u32string_view text) {
  const std::u32string_view list = text.substr(0, EndOfList(text));
  std::vector<std::u32string> words;
  size_t from = 0;
  while (from <= list.size()) {
    const size_t comma = std::min(list.find(U',', from), list.size());
    const std::u32string_view word = WithoutBlanksAround(list.substr(from, comma - from));
    if (!word.empty()) words.emplace_back(word);
    from = comma + 1;
  }
  return words;
}

RemovedWordSearch FindRemovedWord(TextEncoding encoding, uint64_t shorter, SizeUnit unit, std::u32string_view text) {
  RemovedWordSearch search;
  search.words = ListedWords(text);
  if (const std::optional<char32_t> missing = CharacterNotEncoded(encoding, text)) {
    search.outcome = RemovedWordOutcome::kCharacterNotEncoded;
    search.not_encoded = *missing;
    return search;
  }
  const std::optional<int> bits = FixedCharacterBits(encoding, text);
  if (!bits) {
    search.outcome = RemovedWordOutcome::kNotFixedWidth;
    return search;
  }
  search.character_bits = *bits;
  const uint64_t character_units = unit == SizeUnit::kBits ? *bits : *bits / 8;
  if (shorter % character_units != 0) {
    search.outcome = RemovedWordOutcome::kNotWholeCharacters;
    return search;
  }
  search.removed_characters = shorter / character_units;
  search.word_length = static_cast<int64_t>(search.removed_characters) - kCommaAndSpace;
  for (const std::u32string& word : search.words) {
    const bool fits = static_cast<int64_t>(word.size()) == search.word_length;
    if (fits && std::find(search.matches.begin(), search.matches.end(), word) == search.matches.end()) {
      search.matches.push_back(word);
    }
  }
  if (search.matches.empty()) search.outcome = RemovedWordOutcome::kNoWord;
  if (search.matches.size() > 1) search.outcome = RemovedWordOutcome::kSeveralWords;
  return search;
}

std::u32string SolveRemovedWord(TextEncoding encoding, uint64_t shorter, SizeUnit unit, std::u32string_view text,
                                TextSink& page) {
  const RemovedWordSearch search = FindRemovedWord(encoding, shorter, unit, text);
  if (search.outcome != RemovedWordOutcome::kFound) throw std::invalid_argument("the text has no removed word");
  const uint64_t length = static_cast<uint64_t>(search.word_length);
  WriteTextLines(text, page);
  WriteEncodingLines(encoding, page);
  page.WriteLine(FileText("текст стал короче на ") +
                 CountedNounForFile(shorter, unit == SizeUnit::kBits ? kBitsNoun : kBytesNoun));
  page.WriteLine();
  page.WriteLine(FileText("находим число вычеркнутых символов"));
  page.WriteLine();
  page.WriteLine(DifferenceOverCharacter(shorter, unit, search.character_bits) + " = " +
                 CountedNounForFile(search.removed_characters, kCharactersNoun));
  page.WriteLine(FileText("вместе со словом вычеркнуты запятая и пробел: в слове ") +
                 std::to_string(search.removed_characters) + " - 2 = " + CountedNounForFile(length, kCharactersNoun));
  page.WriteLine();
  page.WriteLine(FileText("ищем в списке слово из ") + CountedNounForFile(length, kOfCharactersNoun));
  page.WriteLine();
  for (const std::u32string& word : search.words) {
    WriteWrapped(PartsKeepingBlanks(WordText(word) + ": " + CountedNounForFile(word.size(), kCharactersNoun)), page);
  }
  page.WriteLine();
  const std::string answer = WordText(search.matches.front());
  WriteWrapped(PartsKeepingBlanks(FileText("в списке одно слово из ") + CountedNounForFile(length, kOfCharactersNoun) +
                                  ": " + answer),
               page);
  page.WriteLine();
  WriteAnswer(answer, page);
  return search.matches.front();
}

}  // namespace radix
