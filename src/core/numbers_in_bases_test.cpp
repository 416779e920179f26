#include "core/numbers_in_bases.h"

#include <gtest/gtest.h>

#include "core/convert_to_decimal.h"
#include "core/text_sink.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

TEST(NumberWithBase, NormalFormUpperCaseAndTheBase) {
  EXPECT_EQ(NumberWithBase({16, "bf"}), "BF (16)");
  EXPECT_EQ(NumberWithBase({2, "-0101.100"}), "-101.1 (2)");
  EXPECT_EQ(NumberWithBase({8, ".5"}), "0.5 (8)");
  EXPECT_EQ(NumberWithBase({10, "-0"}), "0 (10)");
}

TEST(WriteGivenNumbersInBases, CommasAndTheLastTwoJoinedByAnd) {
  const auto given = [](std::vector<NumberInBase> numbers) {
    StringSink page;
    WriteGivenNumbersInBases(numbers, page);
    return Utf8Lines(page);
  };
  EXPECT_EQ(given({{16, "23"}}), (Lines{"даны числа: 23 (16)"}));
  EXPECT_EQ(given({{2, "10111100"}, {16, "bf"}}), (Lines{"даны числа: 10111100 (2) и BF (16)"}));
  EXPECT_EQ(given({{16, "23"}, {8, "32"}, {2, "11110"}}), (Lines{"даны числа: 23 (16), 32 (8) и 11110 (2)"}));
  // ten numbers of 20 digits are broken between the numbers
  const std::vector<NumberInBase> long_ones(10, {2, std::string(20, '1')});
  const std::string one = std::string(20, '1') + " (2)";
  EXPECT_EQ(given(long_ones), (Lines{"даны числа: " + one + ", " + one + ",", one + ", " + one + ", " + one + ",",
                                     one + ", " + one + ", " + one + ",", one + " и " + one}));
}

TEST(ConvertNumbersToDecimal, EachNumberNamedThenConvertedAsTheConversionDoes) {
  const std::vector<NumberInBase> numbers = {{2, "10111101"}, {16, "-a.8"}};
  StringSink page;
  const std::vector<Real> values = ConvertNumbersToDecimal(numbers, 3, page);
  EXPECT_EQ(values, (std::vector<Real>{189, Real(-21, 2)}));
  Lines expected = {"", "переводим числа в десятичную систему счисления"};
  for (const NumberInBase& number : numbers) {
    StringSink conversion;
    ConvertToDecimal(number.base, number.numeral, 3, conversion);
    expected.push_back("");
    expected.push_back("X = " + NumberWithBase(number));
    for (const std::string& line : Utf8Lines(conversion)) expected.push_back(line);
  }
  EXPECT_EQ(Utf8Lines(page), expected);
}

}  // namespace

}  // namespace radix
