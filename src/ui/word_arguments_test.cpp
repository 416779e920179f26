#include "ui/word_arguments.h"

#include <string>

#include <gtest/gtest.h>

namespace radix {

namespace {

std::string RefusalOf(void (*parse)(const std::string& text), const std::string& text) {
  try {
    parse(text);
  } catch (const BadInput& bad) {
    return bad.message;
  }
  return "";
}

// A text and a number get what one line of the menus takes, and no more.
TEST(WordArgumentsTest, TextsAndNumbersAreHeldToALineOfTheMenus) {
  const auto text = [](const std::string& words) { TextArgument("текст", words); };
  const auto number = [](const std::string& words) { NumeralArgument("код 1", words, 16); };
  std::string cyrillic;
  for (int i = 0; i < 255; ++i) cyrillic += "Я";  // two bytes of UTF-8 a letter, one character of a line
  EXPECT_EQ(RefusalOf(text, cyrillic), "");
  EXPECT_EQ(RefusalOf(text, std::string(256, 'a')),
            "текст: ОШИБКА, в тексте 256 знаков, а в строку ввода их входит 255");
  EXPECT_EQ(RefusalOf(number, std::string(255, 'F')), "");
  EXPECT_EQ(RefusalOf(number, std::string(256, 'F')),
            "код 1: ОШИБКА, в числе 256 знаков, а в строку ввода их входит 255");
}

}  // namespace

}  // namespace radix
