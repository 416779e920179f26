#include "core/text_size.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/sink_lines.h"
#include "testing/unicode_text.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

constexpr TextEncoding kEveryEncoding[] = {
    TextEncoding::kWindows1251, TextEncoding::kDos866, TextEncoding::kKoi8r,
    TextEncoding::kUtf8,        TextEncoding::kUtf16,  TextEncoding::kUtf32,
    TextEncoding::kBits8,       TextEncoding::kBits16, TextEncoding::kBits32,
};

TEST(SolveTextSize, TheTextbooksTextInUtf8) {
  StringSink page;
  const TextSize size = SolveTextSize(TextEncoding::kUtf8, UnicodeText("Привет, мир!"), page);
  EXPECT_EQ(size.characters, 12u);
  EXPECT_EQ(size.bytes, 21u);
  EXPECT_EQ(size.bits, 168u);
  EXPECT_EQ(Utf8Lines(page), (Lines{
                                 "текст: Привет, мир!",
                                 "кодировка UTF-8 без метки порядка байтов: символ занимает от 1 до 4 байт",
                                 "",
                                 "считаем символы текста",
                                 "",
                                 "K = 12 символов",
                                 "по 1 байту (ASCII): 3 символа",
                                 "по 2 байта (кириллица и другие символы до U+07FF): 9 символов",
                                 "",
                                 "находим информационный объём текста: I = K · i",
                                 "",
                                 "I = 3 · 1 байт + 9 · 2 байта = 21 байт",
                                 "в битах: 21 · 8 = 168 бит",
                                 "",
                                 "Ответ: 21 байт = 168 бит",
                             }));
}

TEST(SolveTextSize, TheExamsFixedWidth) {
  StringSink page;
  SolveTextSize(TextEncoding::kBits16, UnicodeText("Привет, мир!"), page);
  EXPECT_EQ(Utf8Lines(page), (Lines{
                                 "текст: Привет, мир!",
                                 "каждый символ кодируется 16 битами",
                                 "",
                                 "считаем символы текста",
                                 "",
                                 "K = 12 символов",
                                 "",
                                 "находим информационный объём текста: I = K · i",
                                 "",
                                 "I = 12 · 16 бит = 192 бита",
                                 "в байтах: 192 / 8 = 24 байта",
                                 "",
                                 "Ответ: 24 байта = 192 бита",
                             }));
}

// Sizes in bytes in every encoding, made once with python3's codecs (cp1251,
// cp866, koi8_r, utf-8, utf-16-le and utf-32-le: no byte-order mark) and the
// bit widths as 1, 2 and 4 bytes a character. 0 marks a text the encoding
// does not code whole.
TEST(SolveTextSize, SizesAgreeWithTheCodecs) {
  const struct {
    const char* text;
    std::array<uint64_t, 9> bytes;  // in the order of kEveryEncoding
  } cases[] = {
      {"Привет, мир!", {12, 12, 12, 21, 24, 48, 12, 24, 48}},
      {"", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"Ёлка ёжик", {9, 9, 9, 17, 18, 36, 9, 18, 36}},
      {"A€", {2, 0, 0, 4, 4, 8, 2, 4, 8}},
      {"日本語 и 😀", {0, 0, 0, 17, 16, 28, 7, 14, 28}},
      {"Информатика — наука о данных", {28, 0, 0, 53, 56, 112, 28, 56, 112}},
      {"€ 5 ½", {0, 0, 0, 8, 10, 20, 5, 10, 20}},
  };
  for (const auto& c : cases) {
    const std::u32string text = UnicodeText(c.text);
    for (size_t i = 0; i < std::size(kEveryEncoding); ++i) {
      const TextEncoding encoding = kEveryEncoding[i];
      const bool coded = c.bytes[i] > 0 || text.empty();
      EXPECT_EQ(CharacterNotEncoded(encoding, text).has_value(), !coded) << c.text << " " << EncodingName(encoding);
      if (!coded) continue;
      StringSink page;
      const TextSize size = SolveTextSize(encoding, text, page);
      EXPECT_EQ(size.characters, text.size()) << c.text;
      EXPECT_EQ(size.bytes, c.bytes[i]) << c.text << " " << EncodingName(encoding);
      EXPECT_EQ(size.bits, 8 * c.bytes[i]) << c.text;
      for (const std::string& line : page.Lines()) EXPECT_LE(line.size(), 80u) << line;
    }
  }
}

TEST(SolveTextSize, SizesPastTheBasicPlaneInUtf16) {
  StringSink page;
  SolveTextSize(TextEncoding::kUtf16, UnicodeText("мир 😀"), page);
  const Lines lines = Utf8Lines(page);
  EXPECT_EQ(
      Lines(lines.begin() + 1, lines.begin() + 3),
      (Lines{"кодировка UTF-16 без метки порядка байтов: символ до U+FFFF занимает 2 байта,", "после U+FFFF 4 байта"}));
  EXPECT_EQ(Lines(lines.begin() + 7, lines.begin() + 9),
            (Lines{"по 2 байта (символы до U+FFFF): 4 символа", "по 4 байта (символы после U+FFFF): 1 символ"}));
  EXPECT_EQ(lines[12], "I = 4 · 2 байта + 1 · 4 байта = 12 байт");
  EXPECT_EQ(lines.back(), "Ответ: 12 байт = 96 бит");
}

// The text as it counts: its runs of blanks kept, a long one carried over at a blank.
TEST(SolveTextSize, TheTextAsItCounts) {
  StringSink page;
  const std::string words = "информатика " + std::string(3, ' ') + "и  кодирование текста";
  SolveTextSize(TextEncoding::kBits8, UnicodeText(words + " " + words + " " + words), page);
  const Lines lines = Utf8Lines(page);
  EXPECT_EQ(lines[0], "текст: " + words + " " + words);
  EXPECT_EQ(lines[1], words);
  EXPECT_EQ(lines[6], "K = 110 символов");
}

TEST(CharacterNotEncoded, TheFirstCharacterTheEncodingLacks) {
  EXPECT_EQ(CharacterNotEncoded(TextEncoding::kKoi8r, UnicodeText("мир € і")), U'€');
  EXPECT_EQ(CharacterNotEncoded(TextEncoding::kKoi8r, UnicodeText("мир і")), U'і');
  EXPECT_EQ(CharacterNotEncoded(TextEncoding::kDos866, UnicodeText("№ 5")), std::nullopt);
  EXPECT_EQ(CharacterNotEncoded(TextEncoding::kWindows1251, UnicodeText("░")), U'░');
  EXPECT_EQ(CharacterNotEncoded(TextEncoding::kUtf8, std::u32string{U'a', char32_t{0xD800}}), char32_t{0xD800});
  EXPECT_EQ(CharacterNotEncoded(TextEncoding::kUtf32, std::u32string{char32_t{0x110000}}), char32_t{0x110000});
  EXPECT_EQ(EncodingName(TextEncoding::kKoi8r), "КОИ-8R");
}

TEST(FixedCharacterBits, EveryCharacterOfTheTextOfOneSize) {
  const std::u32string cyrillic = UnicodeText("Шрек, Кот — герои");
  const std::u32string past_the_plane = UnicodeText("Кот 😀");
  EXPECT_EQ(FixedCharacterBits(TextEncoding::kKoi8r, cyrillic), 8);
  EXPECT_EQ(FixedCharacterBits(TextEncoding::kUtf32, past_the_plane), 32);
  EXPECT_EQ(FixedCharacterBits(TextEncoding::kBits16, past_the_plane), 16);
  EXPECT_EQ(FixedCharacterBits(TextEncoding::kUtf16, cyrillic), 16);
  EXPECT_EQ(FixedCharacterBits(TextEncoding::kUtf16, past_the_plane), std::nullopt);
  EXPECT_EQ(FixedCharacterBits(TextEncoding::kUtf8, cyrillic), std::nullopt);
}

}  // namespace

}  // namespace radix
