#include "core/escaped_text.h"

#include <gtest/gtest.h>

namespace radix {

namespace {

TEST(EscapedTextTest, EscapesControlCharactersAndBrokenUtf8) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    std::string escaped;
  } kCases[] = {
      {"задача 1: to-base 2 12.375", "задача 1: to-base 2 12.375"},
      {"a\\b € 😀", "a\\b € 😀"},                 // a backslash and characters of 2 to 4 bytes stay
      {"1\x1B[2J", "1\\x1B[2J"},                // an escape sequence cannot clear the screen
      {"a\0b\tc\nd\re"s, "a\\0b\\tc\\nd\\re"},  // the four by name
      {"\x01\x1F\x7F", "\\x01\\x1F\\x7F"},
      {"\xC2\x85\xC2\x9F\xC2\xA0", "\\xC2\\x85\\xC2\\x9F\xC2\xA0"},  // C1 controls, then a no-break space
      {"\xFF\xC3", "\\xFF\\xC3"},                                    // bytes of no UTF-8, a sequence cut at the end
      {"\xC3(", "\\xC3("},                                           // a sequence broken by the byte after it
      {"\xC0\xAF\xE0\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF"},         // overlong forms
      {"\xED\xA0\x80\xF4\x90\x80\x80", "\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80"},  // a surrogate, above U+10FFFF
      {"\xF0\x9F\x98", "\\xF0\\x9F\\x98"},
      {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(EscapedText(c.text), c.escaped) << c.escaped;
}

}  // namespace

}  // namespace radix
