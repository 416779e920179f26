#include "core/long_multiplication.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

// Partial products stand under their digits; a digit 0 adds no row and no rule.
// Factors of many digits with carries through every column: the product is
// the one whole numbers give.
TEST(LongMultiplicationTest, LongFactors) {
  const struct {
    int base;
    std::string a;
    std::string b;
    std::string product;
  } cases[] = {
      {10, std::string(40, '9'), std::string(30, '8'),
       "8888888888888888888888888888879999999999111111111111111111111111111112"},
      {16, "F0E1D2C3B4A59687F0E1D2C3B4A59687", "123456789ABCDEF", "1121200DEAB6710A9B9C9D9E9FA0A19A8A7B7D90B4EA309"},
      {16, "F0E1D2C3B4A59687F0E1D2C3B4A5968.7", "-12345678.9ABCDEF",
       "-1121200DEAB6710A9B9C9D9E9FA0A19A8A7B7D9.0B4EA309"},
  };
  for (const auto& c : cases) {
    StringSink steps;
    EXPECT_EQ(MultiplyLong(c.base, c.a, c.b, steps), c.product) << c.a << " * " << c.b;
  }
}

TEST(LongMultiplicationTest, SignCountRowsAndProduct) {
  struct Case {
    int base;
    std::string a;
    std::string b;
    std::string sign;
    std::string count;
    Lines rows;
    std::string product;
  };
  const Case cases[] = {
      {10,
       "12.5",
       "-3.04",
       "0 xor 1 = 1",
       "1 + 2 = 3",
       {"   125", "   304", "------", "   500", " 375", "------", " 38000"},
       "-38"},
      {10, "0.5", "0.05", "0 xor 0 = 0", "1 + 2 = 3", {"   05", "  005", "-----", "   25"}, "0.025"},
      {10, "0.1", "0.1", "0 xor 0 = 0", "1 + 1 = 2", {"  01", "  01", "----", "   1"}, "0.01"},
      {10,
       "305",
       "102",
       "0 xor 0 = 0",
       "0 + 0 = 0",
       {"   305", "   102", "------", "   610", " 305", "------", " 31110"},
       "31110"},
      {10, "-2", "-3", "1 xor 1 = 0", "0 + 0 = 0", {" 2", " 3", "--", " 6"}, "6"},
      {16, "-1a.8", "C", "1 xor 0 = 1", "1 + 0 = 1", {" 1a8", "   C", "----", "13E0"}, "-13E"},
      {2, "-11", "10", "1 xor 0 = 1", "0 + 0 = 0", {"  11", "  10", "----", "   0", " 11", "----", " 110"}, "-110"},
  };
  for (const Case& c : cases) {
    StringSink steps;
    EXPECT_EQ(MultiplyLong(c.base, c.a, c.b, steps), c.product);
    Lines lines = {FileText("получим знак результата:"),
                   "",
                   c.sign,
                   "",
                   FileText("подсчитаем количество знаков дробной части результата:"),
                   "",
                   c.count,
                   "",
                   FileText("перемножим модули чисел:"),
                   ""};
    lines.insert(lines.end(), c.rows.begin(), c.rows.end());
    lines.insert(lines.end(), {"", FileText("окончательный результат равен: ") + c.product});
    EXPECT_EQ(steps.Lines(), lines) << c.a << " * " << c.b;
  }
}

}  // namespace

}  // namespace radix
