#include "platform/utf8_decoder.h"

#include <gtest/gtest.h>

#include <string>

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
      {"a first byte that begins no sequence", "\xc0\r\xc1\x1b\xf5x\xffy\xfe", U"\r\x1b" U"xy"},
      {"a first byte followed by a byte that cannot continue it", "\xc3\r\xe2\x94\x1b\xf0\x9f\x98z", U"\r\x1bz"},
      {"a broken sequence before a good one", "\xd0\xe2\x94\x80\xf0\xd0\x81", U"\u2500\u0401"},
      {"stray continuation bytes", "\x80\xbf" "a\x81", U"a"},
      {"overlong forms", "\xc0\xaf\xe0\x80\xaf\xe0\x9f\xbf\xf0\x8f\xbf\xbf", U""},
      {"surrogates", "\xed\xa0\x80\xed\xbf\xbf\xed\x9f\xbf", U"\uD7FF"},
      {"above U+10FFFF", "\xf4\x90\x80\x80" "b", U"b"},
  };
  for (const Case& test : cases) EXPECT_EQ(Decode(test.bytes), test.chars) << test.what;
}

}  // namespace
