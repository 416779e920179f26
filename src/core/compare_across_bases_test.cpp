#include "core/compare_across_bases.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/exact_values.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

// The exam's task: the largest of 23 (16), 32 (8) and 11110 (2).
TEST(SolveCompareAcrossBases, TheExamsLargestNumber) {
  const std::vector<NumberInBase> numbers = {{16, "23"}, {8, "32"}, {2, "11110"}};
  StringSink page;
  const ComparedNumbers result = SolveCompareAcrossBases(numbers, Extreme::kLargest, 3, page);
  EXPECT_EQ(result.value, 35);
  EXPECT_EQ(result.chosen, (std::vector<size_t>{0}));
  StringSink conversions;
  ConvertNumbersToDecimal(numbers, 3, conversions);
  Lines expected = {"даны числа: 23 (16), 32 (8) и 11110 (2)"};
  for (const std::string& line : Utf8Lines(conversions)) expected.push_back(line);
  for (const char* line :
       {"", "сравниваем числа в десятичной системе счисления", "", "35 > 30 > 26", "наибольшее из чисел: 35", "",
        "Ответ: наибольшее из чисел: 23 (16) = 35 в десятичной системе"}) {
    expected.push_back(line);
  }
  EXPECT_EQ(Utf8Lines(page), expected);
}

// The values' order and the answer, every number of the extreme value named;
// the values worked out by hand and with python3's fractions module.
TEST(SolveCompareAcrossBases, ValuesInOrderAndEveryNumberOfTheExtremeOne) {
  const struct {
    std::vector<NumberInBase> numbers;
    Extreme extreme;
    Real value;
    std::vector<size_t> chosen;
    std::string order;   // UTF-8
    std::string answer;  // UTF-8
  } cases[] = {
      {{{16, "23"}, {8, "32"}, {2, "11110"}},
       Extreme::kSmallest,
       26,
       {1},
       "26 < 30 < 35",
       "Ответ: наименьшее из чисел: 32 (8) = 26 в десятичной системе"},
      {{{16, "23"}, {8, "43"}, {2, "11110"}},
       Extreme::kLargest,
       35,
       {0, 1},
       "35 = 35 > 30",
       "Ответ: наибольшее из чисел: 23 (16) = 43 (8) = 35 в десятичной системе"},
      {{{2, "-1.1"}, {3, "-1.1"}, {10, "-1.5"}},
       Extreme::kSmallest,
       Decimal("-1.5"),
       {0, 2},
       "-1.5 = -1.5 < -1.(3)",
       "Ответ: наименьшее из чисел: -1.1 (2) = -1.5 (10) = -1.5 в десятичной системе"},
      {{{3, "0.1"}, {9, "0.3"}, {2, "0.01"}},
       Extreme::kLargest,
       Real(1, 3),
       {0, 1},
       "0.(3) = 0.(3) > 0.25",
       "Ответ: наибольшее из чисел: 0.1 (3) = 0.3 (9) = 0.(3) в десятичной системе"},
      {{{5, "0.2"}},
       Extreme::kLargest,
       Decimal("0.4"),
       {0},
       "0.4",
       "Ответ: наибольшее из чисел: 0.2 (5) = 0.4 в десятичной системе"},
  };
  for (const auto& c : cases) {
    StringSink page;
    const ComparedNumbers result = SolveCompareAcrossBases(c.numbers, c.extreme, 3, page);
    EXPECT_EQ(result.value, c.value) << c.answer;
    EXPECT_EQ(result.chosen, c.chosen) << c.answer;
    const Lines lines = Utf8Lines(page);
    EXPECT_EQ(lines[lines.size() - 4], c.order);
    EXPECT_EQ(lines.back(), c.answer);
  }
}

}  // namespace

}  // namespace radix
