#include "app/answer_key.h"

#include <gtest/gtest.h>

#include "ui/word_arguments.h"

namespace radix {

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(AnswerKeyTest, TheKeyIsReadBackFromItsLines) {
  const AnswerKey key{"2024",
                      4,
                      {"to-base:2", "code:complement"},
                      {{"1100.011", "1.011; в 8-разрядной ячейке: 11111011"}, {"101", "0.1"}}};
  const std::vector<std::string> lines = KeyLines(key);
  EXPECT_EQ(lines, (std::vector<std::string>{"Ключ к вариантам", "Зерно: 2024", "Точность: 4",
                                             "Задания: to-base:2 code:complement", "", "Вариант 01", "1. 1100.011",
                                             "2. 1.011; в 8-разрядной ячейке: 11111011", "", "Вариант 02", "1. 101",
                                             "2. 0.1"}));
  const AnswerKey read = ReadKey(Joined(lines));
  EXPECT_EQ(read.seed, key.seed);
  EXPECT_EQ(read.precision, key.precision);
  EXPECT_EQ(read.kinds, key.kinds);
  EXPECT_EQ(read.results, key.results);
}

TEST(AnswerKeyTest, AFileThatIsNoKeyIsRefusedWithItsLine) {
  const std::string good = "Ключ к вариантам\nЗерно: 1\nТочность: 3\nЗадания: bin-to-hex\n\nВариант 01\n1. F\n";
  for (const auto& [text, line] : std::vector<std::pair<std::string, int>>{
           {"1. F\n", 1},
           {"Ключ к вариантам\nТочность: 3\n", 2},
           {"Ключ к вариантам\nЗерно: 1\nТочность: 9\n", 3},
           {good + "2. A\n", 8},
           {good + "Вариант 03\n", 8},
           {"Ключ к вариантам\nЗерно: 1\nТочность: 3\nЗадания: bin-to-hex\n1. F\n", 5},
       }) {
    try {
      ReadKey(text);
      ADD_FAILURE() << text;
    } catch (const BadInput& bad) {
      EXPECT_TRUE(bad.message.starts_with("ключ, строка " + std::to_string(line) + ":")) << bad.message;
    }
  }
  EXPECT_EQ(ReadKey(good).results.size(), 1u);
}

}  // namespace

}  // namespace radix
