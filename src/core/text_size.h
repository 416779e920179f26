// The size of a text in an encoding, as the exam and the textbooks ask it:
// "каждый символ кодируется 16 битами; определите информационный объём
// текста", "сколько байт занимает «Привет, мир!» в UTF-8?".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

class TextSink;

// The three code tables, one byte a character; Unicode in UTF-8 (1 byte for
// ASCII, 2 up to U+07FF, 3 up to U+FFFF, 4 past it), UTF-16 (2 bytes up to
// U+FFFF, 4 past it) and UTF-32 (4 bytes), none of them with a byte-order
// mark; and the exam's "каждый символ кодируется N битами", any character
// in N bits.
enum class TextEncoding { kWindows1251, kDos866, kKoi8r, kUtf8, kUtf16, kUtf32, kBits8, kBits16, kBits32 };

// As a refusal names the encoding (UTF-8): "Windows-1251", "DOS (CP866)",
// "КОИ-8R", "UTF-8", "UTF-16", "UTF-32", "16 бит на символ".
std::string EncodingName(TextEncoding encoding);
// The bytes the character takes in the encoding; 0 for one it has no code
// for (a character the table lacks; in the UTF encodings a surrogate or a
// number past U+10FFFF).
int CharacterBytes(TextEncoding encoding, char32_t ch);
// The first character of the text that the encoding has no code for; none
// when it codes the whole text.
std::optional<char32_t> CharacterNotEncoded(TextEncoding encoding, std::u32string_view text);
// The bits of every character of the text when the encoding gives them all
// the same size: the tables, UTF-32, the bit widths, and UTF-16 for a text
// without a character past U+FFFF; none for UTF-8 and a UTF-16 text with one.
std::optional<int> FixedCharacterBits(TextEncoding encoding, std::u32string_view text);

// "каждый символ кодируется 16 битами", "кодировка UTF-8: символ занимает от
// 1 до 4 байт" and so on, over lines of the page's width: the line that says
// how the encoding codes a character.
void WriteEncodingLines(TextEncoding encoding, TextSink& page);
// File text cut at its blanks into parts for WriteWrapped: joined again by
// one blank they give the text back, runs of blanks included, so that a typed
// text is shown as it counts.
std::vector<std::string> PartsKeepingBlanks(std::string_view text);
// "текст: <the text>", its characters as a report writes them (a control
// character by its name in angle brackets, one the Windows table lacks by
// its Unicode number), over lines of the page's width.
void WriteTextLines(std::u32string_view text, TextSink& page);

struct TextSize {
  uint64_t characters = 0;
  uint64_t bytes = 0;
  uint64_t bits = 0;
};

// The page of the size; the encoding codes every character of the text
// (CharacterNotEncoded). The text and the encoding's lines, an empty line,
// "считаем символы текста", an empty line, "K = 12 символов" and, for UTF-8
// and UTF-16, a line for each length that characters have ("по 2 байта
// (кириллица и другие символы до U+07FF): 9 символов"); an empty line,
// "находим информационный объём текста: I = K · i", an empty line, and for a
// fixed width "I = 12 · 16 бит = 192 бита" and "в байтах: 192 / 8 = 24
// байта", for UTF-8 and UTF-16 "I = 3 · 1 байт + 9 · 2 байта = 21 байт" and
// "в битах: 21 · 8 = 168 бит". An empty line and the answer "21 байт = 168
// бит".
TextSize SolveTextSize(TextEncoding encoding, std::u32string_view text, TextSink& page);

}  // namespace radix
