#include "core/removed_word.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/sink_lines.h"
#include "testing/unicode_text.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;
using Words = std::vector<std::u32string>;

const char kHeroes[] = "Шрек, Осёл, Фиона, Дракон, Кот — герои мультфильма";

TEST(ListedWords, TheListBeforeTheDashCutAtItsCommas) {
  EXPECT_EQ(ListedWords(UnicodeText(kHeroes)), (Words{U"Шрек", U"Осёл", U"Фиона", U"Дракон", U"Кот"}));
  EXPECT_EQ(ListedWords(U"Айва, Алыча – фрукты"), (Words{U"Айва", U"Алыча"}));
  EXPECT_EQ(ListedWords(U"Кот-Бегемот, Коровьев - свита"), (Words{U"Кот-Бегемот", U"Коровьев"}));
  EXPECT_EQ(ListedWords(U" лев,тигр,, рысь "), (Words{U"лев", U"тигр", U"рысь"}));
  EXPECT_EQ(ListedWords(U""), Words{});
}

TEST(SolveRemovedWord, TheExamsHeroes) {
  StringSink page;
  EXPECT_EQ(SolveRemovedWord(TextEncoding::kBits16, 16, SizeUnit::kBytes, UnicodeText(kHeroes), page), U"Дракон");
  EXPECT_EQ(Utf8Lines(page), (Lines{
                                 std::string("текст: ") + kHeroes,
                                 "каждый символ кодируется 16 битами",
                                 "текст стал короче на 16 байт",
                                 "",
                                 "находим число вычеркнутых символов",
                                 "",
                                 "16 байт / 2 байта = 8 символов",
                                 "вместе со словом вычеркнуты запятая и пробел: в слове 8 - 2 = 6 символов",
                                 "",
                                 "ищем в списке слово из 6 символов",
                                 "",
                                 "Шрек: 4 символа",
                                 "Осёл: 4 символа",
                                 "Фиона: 5 символов",
                                 "Дракон: 6 символов",
                                 "Кот: 3 символа",
                                 "",
                                 "в списке одно слово из 6 символов: Дракон",
                                 "",
                                 "Ответ: Дракон",
                             }));
}

// Each row: the search's outcome and, for a found word, the word, the
// characters struck out and the lines of the difference (UTF-8).
TEST(FindRemovedWord, TheWordOfTheLengthLeftOrWhyThereIsNone) {
  const char fruit[] = "Айва, Алыча, Генипа, Гуарана, Курбарил, Мангостан – фрукты";
  const struct {
    TextEncoding encoding;
    uint64_t shorter;
    SizeUnit unit;
    const char* text;
    RemovedWordOutcome outcome;
    std::u32string word;
    Lines difference;
  } cases[] = {
      {TextEncoding::kBits16,
       12,
       SizeUnit::kBytes,
       fruit,
       RemovedWordOutcome::kFound,
       U"Айва",
       {"12 байт / 2 байта = 6 символов", "вместе со словом вычеркнуты запятая и пробел: в слове 6 - 2 = 4 символа"}},
      {TextEncoding::kUtf32,
       32,
       SizeUnit::kBytes,
       kHeroes,
       RemovedWordOutcome::kFound,
       U"Дракон",
       {"32 байта / 4 байта = 8 символов", "вместе со словом вычеркнуты запятая и пробел: в слове 8 - 2 = 6 символов"}},
      // КОИ-8R has no long dash
      {TextEncoding::kKoi8r, 64, SizeUnit::kBits, kHeroes, RemovedWordOutcome::kCharacterNotEncoded, U"", {}},
      {TextEncoding::kKoi8r,
       64,
       SizeUnit::kBits,
       "Шрек, Осёл, Фиона, Дракон, Кот - герои",
       RemovedWordOutcome::kFound,
       U"Дракон",
       {"64 бита / 8 бит = 8 символов", "вместе со словом вычеркнуты запятая и пробел: в слове 8 - 2 = 6 символов"}},
      {TextEncoding::kUtf16,
       10,
       SizeUnit::kBytes,
       kHeroes,
       RemovedWordOutcome::kFound,
       U"Кот",
       {"10 байт / 2 байта = 5 символов", "вместе со словом вычеркнуты запятая и пробел: в слове 5 - 2 = 3 символа"}},
      // a word given twice is still the one word
      {TextEncoding::kBits8,
       5,
       SizeUnit::kBytes,
       "Кот, Шрек, Кот",
       RemovedWordOutcome::kFound,
       U"Кот",
       {"5 байт / 1 байт = 5 символов", "вместе со словом вычеркнуты запятая и пробел: в слове 5 - 2 = 3 символа"}},
      {TextEncoding::kWindows1251, 6, SizeUnit::kBytes, kHeroes, RemovedWordOutcome::kSeveralWords, U"", {}},
      {TextEncoding::kBits16, 11, SizeUnit::kBytes, kHeroes, RemovedWordOutcome::kNotWholeCharacters, U"", {}},
      {TextEncoding::kBits16, 12, SizeUnit::kBits, kHeroes, RemovedWordOutcome::kNotWholeCharacters, U"", {}},
      {TextEncoding::kBits16, 40, SizeUnit::kBytes, kHeroes, RemovedWordOutcome::kNoWord, U"", {}},
      {TextEncoding::kBits16, 4, SizeUnit::kBytes, kHeroes, RemovedWordOutcome::kNoWord, U"", {}},
      {TextEncoding::kBits16, 0, SizeUnit::kBytes, kHeroes, RemovedWordOutcome::kNoWord, U"", {}},
      {TextEncoding::kUtf8, 16, SizeUnit::kBytes, kHeroes, RemovedWordOutcome::kNotFixedWidth, U"", {}},
      {TextEncoding::kUtf16, 16, SizeUnit::kBytes, "Шрек, Дракон, 😀", RemovedWordOutcome::kNotFixedWidth, U"", {}},
      {TextEncoding::kDos866, 8, SizeUnit::kBytes, "Кот, €, Шрек", RemovedWordOutcome::kCharacterNotEncoded, U"", {}},
  };
  for (const auto& c : cases) {
    const std::u32string text = UnicodeText(c.text);
    const RemovedWordSearch search = FindRemovedWord(c.encoding, c.shorter, c.unit, text);
    EXPECT_EQ(search.outcome, c.outcome) << c.text << " " << c.shorter;
    StringSink page;
    if (c.outcome != RemovedWordOutcome::kFound) {
      EXPECT_THROW(SolveRemovedWord(c.encoding, c.shorter, c.unit, text, page), std::invalid_argument);
      EXPECT_TRUE(page.Lines().empty());
      continue;
    }
    EXPECT_EQ(search.matches, Words{c.word});
    EXPECT_EQ(SolveRemovedWord(c.encoding, c.shorter, c.unit, text, page), c.word);
    const Lines lines = Utf8Lines(page);
    const auto heading = std::find(lines.begin(), lines.end(), "находим число вычеркнутых символов");
    ASSERT_LT(heading + 3, lines.end());
    EXPECT_EQ(Lines(heading + 2, heading + 4), c.difference) << c.text;
  }
  EXPECT_EQ(FindRemovedWord(TextEncoding::kDos866, 8, SizeUnit::kBytes, U"Кот, €").not_encoded, U'€');
  EXPECT_EQ(FindRemovedWord(TextEncoding::kWindows1251, 6, SizeUnit::kBytes, UnicodeText(kHeroes)).matches,
            (Words{U"Шрек", U"Осёл"}));
}

}  // namespace

}  // namespace radix
