#include "platform/utf8_decoder.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

std::u32string Decode(const std::string& bytes) {
  Utf8Decoder decoder;
  std::u32string out;
  for (char byte : bytes) {
    if (auto ch = decoder.Feed(static_cast<unsigned char>(byte))) out += *ch;
  }
  return out;
}

struct Case {
  const char* what;
  std::string bytes;
  std::u32string chars;
};

TEST(Utf8DecoderTest, GivesOnlyWellFormedCharactersAndRereadsTheByteThatBreaksASequence) {
  const Case cases[] = {
      {"ASCII", "a\r\x1b", U"a\r\x1b"},
      {"two, three and four bytes", "\xd0\x81\xe2\x94\x80\xf0\x9f\x98\x80", U"\u0401\u2500\U0001F600"},
      {"the ends of the ranges", "\xc2\x80\xdf\xbf\xef\xbf\xbf\xf4\x8f\xbf\xbf", U"\u0080\u07FF\uFFFF\U0010FFFF"},
      {"a first byte that begins no sequence", "\xc0\r\xc1\x1b\xf5x\xffy\xfe",
       U"\r\x1b"
       U"xy"},
      {"a first byte followed by a byte that cannot continue it", "\xc3\r\xe2\x94\x1b\xf0\x9f\x98z", U"\r\x1bz"},
      {"a broken sequence before a good one", "\xd0\xe2\x94\x80\xf0\xd0\x81", U"\u2500\u0401"},
      {"stray continuation bytes",
       "\x80\xbf"
       "a\x81",
       U"a"},
      {"overlong forms", "\xc0\xaf\xe0\x80\xaf\xe0\x9f\xbf\xf0\x8f\xbf\xbf", U""},
      {"surrogates", "\xed\xa0\x80\xed\xbf\xbf\xed\x9f\xbf", U"\uD7FF"},
      {"above U+10FFFF",
       "\xf4\x90\x80\x80"
       "b",
       U"b"},
  };
  for (const Case& test : cases) EXPECT_EQ(Decode(test.bytes), test.chars) << test.what;
}

// Random byte streams, weighted towards the bytes of UTF-8 sequences: every
// ASCII byte comes out as itself, in order, and nothing else comes out but
// code points that UTF-8 may carry; well-formed text comes out whole.
TEST(Utf8DecoderTest, RandomStreamsNeverLoseAnAsciiByte) {
  std::mt19937 random(12);
  std::uniform_int_distribution<int> any_byte(0, 255), kind(0, 3), scalar(0x80, 0x10FFFF);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes, ascii;
    std::u32string text;
    for (int i = 0; i < 20; ++i) {
      int byte = kind(random) == 0 ? any_byte(random) % 0x80 : 0x80 + any_byte(random) % 0x80;
      bytes += static_cast<char>(byte);
      if (byte < 0x80) ascii += static_cast<char>(byte);
      char32_t ch = static_cast<char32_t>(scalar(random));
      if (ch < 0xD800 || ch > 0xDFFF) text += ch;
    }
    std::string decoded_ascii;
    for (char32_t ch : Decode(bytes)) {
      if (ch < 0x80) decoded_ascii += static_cast<char>(ch);
      EXPECT_TRUE(ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF)) << static_cast<unsigned>(ch);
    }
    EXPECT_EQ(decoded_ascii, ascii);
    std::string encoded;
    for (char32_t ch : text) encoded += EncodeUtf8(ch);
    EXPECT_EQ(Decode(encoded), text);
  }
}

}  // namespace

}  // namespace radix
