#include "core/long_division.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

// The steps up to the first row of the corner.
Lines Head(const std::string& signs) {
  return {"", FileText("получим знак результата:"), "", signs, "", FileText("поделим модули чисел:"), ""};
}

Lines Joined(Lines head, const Lines& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

std::string ResultLine(const std::string& quotient) { return FileText("окончательный результат равен: ") + quotient; }

TEST(LongDivisionTest, CornerLayouts) {
  struct Case {
    std::string a, b;
    Lines corner;  // from the first row of the corner to the line before the result
    std::string quotient;
  } cases[] = {
      {"7", "2", {"7|2", "6|-", "-|", "10", "10", "--", " 0", ""}, "3.5"},
      {"100",
       "7",
       {"100|7", "7  |-", "---|0",  " 30",    " 28",    " --",     "  20",    "  14",    "  --",    "   60",
        "   56", "   --", "    40", "    35", "    --", "     50", "     49", "     --", "      1", ""},
       "14.2857"},
      // the places after the last digit found become zeros of the quotient
      {"800", "2", {"800|2", "8  |-", "---|", "  ", ""}, "400"},
      // so do the places whose zeros the subtraction cut off
      {"404", "2", {"404|2", "4  |-", "---|", "  4", "  4", "  -", "  0", ""}, "202"},
      // scaled by the base once, the quotient 1.25 moves back to 0.125
      {"1", "8", {"10|8", "8 |-", "--|0", " 20", " 16", " --", "  40", "  40", "  --", "   0", ""}, "0.125"},
      // the quotient's point is written where the dividend's point is passed
      {"1.52", "0.5", {"15.2|05", "15  |--", "----|0", "  .0", "   20", "   ---", "    0", ""}, "3.04"},
      // a divisor with leading zeros is longer than the first partial dividend
      {"5",
       "003",
       {"5|003", "003|---", "-|", "20", "018", "--", " 20", " 018", " --", "  20", "  018", "  --", "   20", "   018",
        "   --", "    2", ""},
       "1.6666"},
      // a dividend of value zero has no corner
      {"-0.00", "5", {"0.00|5", ""}, "0"},
  };
  for (const Case& c : cases) {
    StringSink steps;
    const std::string signs = c.a[0] == '-' ? "1 xor 0 = 1" : "0 xor 0 = 0";
    EXPECT_EQ(DivideLong(10, c.a, c.b, "", 4, steps), c.quotient);
    EXPECT_EQ(steps.Lines(), Joined(Joined(Head(signs), c.corner), {ResultLine(c.quotient)})) << c.a << " / " << c.b;
  }
}

// What was worked out beforehand stands under the first rule.
TEST(LongDivisionTest, TheHeadShowsTheQuotientGiven) {
  StringSink steps;
  EXPECT_EQ(DivideLong(10, "7", "2", "3.5", 4, steps), "3.5");
  EXPECT_EQ(Lines(steps.Lines().begin() + 7, steps.Lines().begin() + 10), (Lines{"7|2", "6|---", "-|3.5"}));
}

TEST(LongDivisionTest, QuotientsAndSigns) {
  struct Case {
    int base;
    int limit;
    std::string a, b, signs, quotient;
  } cases[] = {
      {10, 4, "4004", "2", "0 xor 0 = 0", "2002"},
      {10, 4, "3.0", "1", "0 xor 0 = 0", "3"},  // the remainder .0 is zero
      {10, 4, "5", "0.3", "0 xor 0 = 0", "16.6666"},
      {2, 18, "1", "11", "0 xor 0 = 0", "0.01010101010101010101010101010101010101"},
      {16, 4, "1A.8", "-0.4", "0 xor 1 = 1", "-6A"},
      {10, 4, "-7", "2", "1 xor 0 = 1", "-3.5"},
      {10, 4, "-7", "-2", "1 xor 1 = 0", "3.5"},
      {8, 4, "-1", "3", "1 xor 0 = 1", "-0.25252"},
      {10, 1, "100", "7", "0 xor 0 = 0", "14.2"},
      {10, 9, "1", "3", "0 xor 0 = 0", "0.3333333333"},
      {10, 4, "-0", "5", "1 xor 0 = 1", "0"},  // a zero quotient has no sign
  };
  for (const Case& c : cases) {
    StringSink steps;
    EXPECT_EQ(DivideLong(c.base, c.a, c.b, "", c.limit, steps), c.quotient) << c.a << " / " << c.b;
    EXPECT_EQ(steps.Lines()[3], c.signs);
    EXPECT_EQ(steps.Lines().back(), ResultLine(c.quotient));
  }
}

TEST(LongDivisionTest, ZeroNumerals) {
  EXPECT_TRUE(IsZeroNumeral(""));
  EXPECT_TRUE(IsZeroNumeral("-0.00"));
  EXPECT_FALSE(IsZeroNumeral("0.01"));
}

}  // namespace

}  // namespace radix
