/*
 * Pins down the text form, the rounding operations and the parser of Real at the places where
 * doubles surprise: exact halves, values just beside a half, carries, negative zero and the ends
 * of the range.
 */
#include "common/real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(RealTextTest, RoundsTheExactValueOnceHalvesUp) {
  struct Case {
    // For 5.1e-9 with 8 places, RealToText keeps -9 + 8 + 1 = 0 digits, yet the leading 5 still
    // rounds up into a 1 of weight 10^-8. For 1e-20 the count is -11, so no rounding is tried.
    Real x;
    int digits;
    const char* expected;
  } cases[] = {
      {2.0 / 3.0, 3, "0.667"},
      {12.375, 3, "12.375"},
      {5, 0, "5"},
      {-26.5, 3, "-26.500"},
      {1234567.891, 8, "1234567.89100000"},  // eleven significant digits, then zeros
      {0, 3, "0.000"},
      {0, 0, "0"},
      {99.9996, 3, "100.000"},
      {0.9996, 3, "1.000"},
      {-0.0004, 3, "-0.000"},
      {-0.0, 3, "-0.000"},
      {0.0625, 3, "0.063"},  // an exact half goes up, not to the even digit
      {0.125, 2, "0.13"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.4, 0, "0"},
      {1.005, 2, "1.00"},  // the double lies just below 1.005
      {0.0000000051, 8, "0.00000001"},  // rounding at the first significant digit
      {0.0000000049, 8, "0.00000000"},
      {1e-20, 8, "0.00000000"},
      {4.9e-324, 3, "0.000"},
      {123456789012345.0, 2, "123456789010000.00"},
      {99999999999.5, 0, "100000000000"},  // carry past the eleventh digit
      {1.7e38, 0, "170000000000000000000000000000000000000"},
      {1e20, 3, "100000000000000000000.000"},
      {0.1, 11, "0.10000000000"},
      {1, 15, "1.00000000000"},  // at most eleven places
  };
  for (const Case& c : cases) EXPECT_EQ(RealToText(c.x, c.digits), c.expected) << c.x << " d=" << c.digits;
}

TEST(RealOperationsTest, DropAndRoundFractions) {
  EXPECT_EQ(Round(-0.5), -1);
  EXPECT_EQ(Round(2.5), 3);
  EXPECT_EQ(Round(-2.5), -3);
  // The largest double below one half: adding 0.5 and dropping the fraction would give 1.
  EXPECT_EQ(Round(0.49999999999999994), 0);
  EXPECT_EQ(Trunc(-0.5), 0);
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_EQ(Trunc(3e9), 3000000000LL);
  EXPECT_EQ(Int(-2.7), -2.0);
  EXPECT_EQ(Int(2.7), 2.0);
  // 2.7 has no exact double, so its fraction is compared within a tolerance; 2.5 has one.
  EXPECT_NEAR(Frac(-2.7), -0.7, 1e-12);
  EXPECT_EQ(Frac(2.5), 0.5);
  EXPECT_NEAR(Exp(3 * Ln(2)), 8.0, 1e-12);
}

// A point without digits counts as zero, even before an exponent, and leading zeros in the
// exponent do not matter because its value is limited, not its length.
TEST(ParseDecimalTest, AcceptsTheTypedForm) {
  struct Case {
    const char* word;
    Real expected;
  } cases[] = {
      {"5", 5},         {"+5", 5},         {"-2.5", -2.5},   {"5.", 5},
      {".", 0},         {".5", 0.5},       {"-.5", -0.5},    {"0012", 12},
      {"1e3", 1000},    {"1E-3", 0.001},   {"2.5e+2", 250},  {"0.1", 0.1},
      {"1e63", 1e63},   {"1e-63", 1e-63},  {"7E063", 7e63},  {".e5", 0},
  };
  for (const Case& c : cases) {
    Real value = -99;
    EXPECT_TRUE(ParseDecimal(c.word, value)) << c.word;
    EXPECT_EQ(value, c.expected) << c.word;
    EXPECT_TRUE(IsDecimalForm(c.word)) << c.word;
  }
  Real value = 0;
  ASSERT_TRUE(ParseDecimal("-0", value));
  // -0.0 == 0 holds, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(value));
}

TEST(ParseDecimalTest, RefusesOtherWords) {
  for (const char* word : {"", "+", "-", "e5", "1,5", "1.2.3", "1e", "1e+", "1e64", "1e-64", "abc", "12a",
                           "$10", "1e3.5", "--1", "1e0x", "1 2", "5.e"}) {
    Real value = 42;
    EXPECT_FALSE(ParseDecimal(word, value)) << word;
    // ParseDecimal assigns value only just before it returns true, so callers keep their old value
    // after a refusal.
    EXPECT_EQ(value, 42) << word;
    EXPECT_FALSE(IsDecimalForm(word)) << word;
  }
}

TEST(ParseDecimalTest, RefusesValuesBeyondTheRangeAndReadsTinyOnesAsZero) {
  // About 10^313: each part is within the form, but the value is beyond the largest double.
  std::string huge = std::string(250, '9') + "e63";
  Real value = 42;
  EXPECT_TRUE(IsDecimalForm(huge));
  EXPECT_FALSE(ParseDecimal(huge, value));
  EXPECT_FALSE(ParseDecimal("-" + huge, value));
  EXPECT_EQ(value, 42);

  // 10^-301 * 10^-63 = 10^-364 is below the smallest double. The mantissa is under 1, which is how
  // ParseDecimal tells this from an overflow and gives zero.
  std::string tiny = "0." + std::string(300, '0') + "1e-63";
  ASSERT_TRUE(ParseDecimal(tiny, value));
  EXPECT_EQ(value, 0);
}

}  // namespace
