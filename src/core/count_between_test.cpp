#include "core/count_between.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/code_pages.h"
#include "core/page_layout.h"
#include "core/real.h"
#include "core/text_sink.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

// The lines after the conversions: from the heading of the count to the answer.
Lines CountLines(const Lines& page) {
  const auto heading = std::find(page.begin(), page.end(), "считаем целые числа между ними");
  return Lines(heading, page.end());
}

// The exam's task: the whole numbers x with 10111100 (2) < x < BF (16).
TEST(SolveCountBetween, TheExamsCount) {
  const NumberInBase a{2, "10111100"};
  const NumberInBase b{16, "BF"};
  StringSink page;
  const CountBetween result = SolveCountBetween(a, b, CountedEnds::kExcluded, 3, page);
  EXPECT_EQ(result.count, 2);
  EXPECT_EQ(result.integers, (std::vector<BigInt>{189, 190}));
  StringSink conversions;
  const NumberInBase given[] = {a, b};
  ConvertNumbersToDecimal(given, 3, conversions);
  Lines expected = {"даны числа: 10111100 (2) и BF (16)"};
  for (const std::string& line : Utf8Lines(conversions)) expected.push_back(line);
  for (const char* line :
       {"", "считаем целые числа между ними", "", "188 < x < 191", "наименьшее из них: 189, наибольшее: 190",
        "количество: 190 - 189 + 1 = 2", "это числа: 189, 190", "", "Ответ: 2 (189, 190)"}) {
    expected.push_back(line);
  }
  EXPECT_EQ(Utf8Lines(page), expected);
}

// Counts checked against exact arithmetic: the ends in either order, with
// fractions, negative, equal, and counts past ten that are not listed.
TEST(SolveCountBetween, CountsOfWholeNumbersBetweenTheEnds) {
  const struct {
    NumberInBase a;
    NumberInBase b;
    CountedEnds ends;
    long long count;
    std::vector<BigInt> integers;
    Lines count_lines;  // UTF-8, after the heading and its empty line
  } cases[] = {
      {{16, "bf"},
       {2, "10111100"},
       CountedEnds::kIncluded,
       4,
       {188, 189, 190, 191},
       {"188 <= x <= 191", "наименьшее из них: 188, наибольшее: 191", "количество: 191 - 188 + 1 = 4",
        "это числа: 188, 189, 190, 191", "", "Ответ: 4 (188, 189, 190, 191)"}},
      {{8, "17"}, {16, "f"}, CountedEnds::kExcluded, 0, {}, {"15 < x < 15", "таких чисел нет", "", "Ответ: 0"}},
      {{8, "17"},
       {16, "f"},
       CountedEnds::kIncluded,
       1,
       {15},
       {"15 <= x <= 15", "наименьшее из них: 15, наибольшее: 15", "количество: 15 - 15 + 1 = 1", "это числа: 15", "",
        "Ответ: 1 (15)"}},
      {{10, "5"}, {10, "6"}, CountedEnds::kExcluded, 0, {}, {"5 < x < 6", "таких чисел нет", "", "Ответ: 0"}},
      // the ends that are not whole are never counted
      {{2, "1100.1"},
       {16, "14.4"},
       CountedEnds::kIncluded,
       8,
       {13, 14, 15, 16, 17, 18, 19, 20},
       {"12.5 <= x <= 20.25", "наименьшее из них: 13, наибольшее: 20", "количество: 20 - 13 + 1 = 8",
        "это числа: 13, 14, 15, 16, 17, 18, 19, 20", "", "Ответ: 8 (13, 14, 15, 16, 17, 18, 19, 20)"}},
      {{10, "5.2"}, {10, "5.8"}, CountedEnds::kIncluded, 0, {}, {"5.2 <= x <= 5.8", "таких чисел нет", "", "Ответ: 0"}},
      {{10, "-2.5"},
       {10, "-0.5"},
       CountedEnds::kExcluded,
       2,
       {-2, -1},
       {"-2.5 < x < -0.5", "наименьшее из них: -2, наибольшее: -1", "количество: -1 - (-2) + 1 = 2",
        "это числа: -2, -1", "", "Ответ: 2 (-2, -1)"}},
      {{2, "10"},
       {10, "-3"},
       CountedEnds::kExcluded,
       4,
       {-2, -1, 0, 1},
       {"-3 < x < 2", "наименьшее из них: -2, наибольшее: 1", "количество: 1 - (-2) + 1 = 4", "это числа: -2, -1, 0, 1",
        "", "Ответ: 4 (-2, -1, 0, 1)"}},
      {{10, "0"},
       {10, "11"},
       CountedEnds::kExcluded,
       10,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {"0 < x < 11", "наименьшее из них: 1, наибольшее: 10", "количество: 10 - 1 + 1 = 10",
        "это числа: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10", "", "Ответ: 10 (1, 2, 3, 4, 5, 6, 7, 8, 9, 10)"}},
      {{10, "0"},
       {10, "12"},
       CountedEnds::kExcluded,
       11,
       {},
       {"0 < x < 12", "наименьшее из них: 1, наибольшее: 11", "количество: 11 - 1 + 1 = 11", "", "Ответ: 11"}},
      {{2, "0"},
       {16, "100"},
       CountedEnds::kIncluded,
       257,
       {},
       {"0 <= x <= 256", "наименьшее из них: 0, наибольшее: 256", "количество: 256 - 0 + 1 = 257", "", "Ответ: 257"}},
  };
  for (const auto& c : cases) {
    StringSink page;
    const CountBetween result = SolveCountBetween(c.a, c.b, c.ends, 3, page);
    EXPECT_EQ(result.count, c.count) << c.count_lines[0];
    EXPECT_EQ(result.integers, c.integers) << c.count_lines[0];
    Lines expected = {"считаем целые числа между ними", ""};
    expected.insert(expected.end(), c.count_lines.begin(), c.count_lines.end());
    EXPECT_EQ(CountLines(Utf8Lines(page)), expected);
  }
}

// Every pair of ends from -4 to 4 in halves, both orders and both ways with
// the ends, against the whole numbers tried one by one.
TEST(SolveCountBetween, AgreesWithCountingOneByOne) {
  const auto halves = [](int k) {
    return (k < 0 ? "-" : "") + std::to_string(std::abs(k) / 2) + (std::abs(k) % 2 != 0 ? ".5" : "");
  };
  for (int a = -8; a <= 8; ++a) {
    for (int b = -8; b <= 8; ++b) {
      for (const CountedEnds ends : {CountedEnds::kExcluded, CountedEnds::kIncluded}) {
        std::vector<BigInt> expected;
        for (int x = -5; x <= 5; ++x) {
          const int low = std::min(a, b);
          const int high = std::max(a, b);
          const bool inside =
              ends == CountedEnds::kIncluded ? low <= 2 * x && 2 * x <= high : low < 2 * x && 2 * x < high;
          if (inside) expected.push_back(x);
        }
        DiscardingSink page;
        const CountBetween result = SolveCountBetween({10, halves(a)}, {10, halves(b)}, ends, 3, page);
        EXPECT_EQ(result.count, static_cast<long long>(expected.size())) << halves(a) << " " << halves(b);
        EXPECT_EQ(result.integers, expected) << halves(a) << " " << halves(b);
      }
    }
  }
}

// The count of whole numbers between two long binary numbers, against
// 2^200 - 2^100 - 1; the lines of the count, of numbers of 61 digits, are
// carried over to stay within the page.
TEST(SolveCountBetween, LongEndsStayWithinThePage) {
  StringSink page;
  const CountBetween result = SolveCountBetween({2, "1" + std::string(100, '0')}, {2, "1" + std::string(200, '0')},
                                                CountedEnds::kExcluded, 3, page);
  EXPECT_EQ(result.count, IntegerPower(2, 200) - IntegerPower(2, 100) - 1);
  EXPECT_TRUE(result.integers.empty());
  const Lines count_lines = CountLines(Utf8Lines(page));
  EXPECT_EQ(count_lines.size(), 11u);  // the inequality and the bounds on two lines, the count on three
  for (const std::string& line : count_lines) EXPECT_LE(FileText(line).size(), kPageColumns) << line;
}

}  // namespace

}  // namespace radix
