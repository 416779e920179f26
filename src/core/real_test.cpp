#include "core/real.h"

#include <string>

#include <gtest/gtest.h>

#include "testing/exact_values.h"

namespace radix {

namespace {

// Rounding can carry into the integer part: 99.9996 with 3 places is 99999.6 thousandths, which
// becomes 100000 and is written as 100.000. An exact half moves away from zero on both sides, so
// 2.5 with 0 places gives 3 and -2.5 gives -3.
TEST(RealTextTest, RoundsTheExactValueHalvesAwayFromZero) {
  struct Case {
    Real x;
    int digits;
    const char* expected;
  } cases[] = {
      {Real(2, 3), 3, "0.667"},
      {Decimal("12.375"), 3, "12.375"},
      {5, 0, "5"},
      {Decimal("-26.5"), 3, "-26.500"},
      {Decimal("1234567.891"), 8, "1234567.89100000"},
      {0, 3, "0.000"},
      {0, 0, "0"},
      {Decimal("99.9996"), 3, "100.000"},
      {Decimal("0.9996"), 3, "1.000"},
      {Decimal("-0.0004"), 3, "-0.000"},  // negative, though every written digit is 0
      {Decimal("-0.0005"), 3, "-0.001"},
      {Decimal("0.0625"), 3, "0.063"},  // an exact half goes away from zero, not to the even digit
      {Decimal("0.125"), 2, "0.13"},
      {Decimal("1.005"), 2, "1.01"},  // exact: no binary value just below 1.005
      {Decimal("2.5"), 0, "3"},
      {Decimal("-2.5"), 0, "-3"},
      {Decimal("0.4"), 0, "0"},
      {Decimal("0.000000005"), 8, "0.00000001"},
      {Decimal("0.0000000049"), 8, "0.00000000"},
      {Decimal("1e-20"), 8, "0.00000000"},
      {Decimal("123456789012"), 3, "123456789012.000"},  // every integer digit
      {Decimal("123456789012345.67"), 2, "123456789012345.67"},
      {Decimal("99999999999.5"), 0, "100000000000"},
      {Decimal("1e20"), 3, "100000000000000000000.000"},
      {Real(1, 3), 11, "0.33333333333"},
      {1, 15, "1.000000000000000"},  // every place asked for
      {Real(2, 3), 20, "0.66666666666666666667"},
  };
  for (const Case& c : cases) EXPECT_EQ(RealToText(c.x, c.digits), c.expected) << c.x << " d=" << c.digits;
}

// The rows of a conversion keep their fraction over one denominator, out of
// lowest terms: the text is that of the value.
TEST(RealTextTest, FractionsInAnyTermsWriteTheirValue) {
  EXPECT_EQ(FractionToText(6, 4, 2), "1.50");
  EXPECT_EQ(FractionToText(-2, 6, 3), "-0.333");
  EXPECT_EQ(FractionToText(0, 16, 2), "0.00");
  // 0.005 is exactly half of the last place, so it goes up to 0.01 though the fraction was never
  // reduced.
  EXPECT_EQ(FractionToText(5, 1000, 2), "0.01");
  // A numerator of 31 digits over a denominator of 32: the value is just above 0.1, below one
  // half, and so goes down to 0.
  EXPECT_EQ(FractionToText(IntegerPower(10, 30) + 5, IntegerPower(10, 31), 0), "0");
}

// A numeral's value over a power of its base comes to the lowest terms that a
// greatest common divisor would give.
TEST(ExactNumbersTest, OverAPowerOfTheBaseInLowestTerms) {
  struct Case {
    long long numerator;
    int base;
    int exponent;
  };
  const Case cases[] = {
      {12, 6, 2},
      {0, 10, 5},
      {7, 10, 3},
      {40, 10, 2},
      {48, 16, 2},
      {9, 12, 2},
      {-6, 2, 3},
      {5, 3, 0},
      {2 * 3 * 5 * 7 * 11 * 13, 15, 1},
      {1LL << 40, 8, 14},
      {17 * 17 * 3, 17, 3},
      {19 * 4, 19, 2},
      {23 * 23, 23, 2},
      {29 * 5, 29, 1},
      {31, 31, 4},
      {-34 * 34, 34, 3},
      {27 * 9, 27, 3},
      {36 * 36 * 7, 36, 2},
  };
  for (const Case& c : cases) {
    const Real made = OverPowerOfBase(c.numerator, c.base, c.exponent);
    const Real reduced(c.numerator, IntegerPower(c.base, c.exponent));
    EXPECT_EQ(numerator(made), numerator(reduced)) << c.numerator << " / " << c.base << "^" << c.exponent;
    EXPECT_EQ(denominator(made), denominator(reduced)) << c.numerator << " / " << c.base << "^" << c.exponent;
  }
}

TEST(RealOrderTest, ComparesBySignsThenByCrossProducts) {
  const BigInt n = IntegerPower(10, 30);
  struct Case {
    Real a;
    Real b;
    std::strong_ordering expected;
  };
  // The pairs built on n differ by the least possible amount: n(n + 2) is n^2 + 2n and (n + 1)^2
  // is n^2 + 2n + 1, so the cross products are one apart at about 60 digits. With negative signs
  // the order turns round.
  const Case cases[] = {
      {Real(-1, 2), Real(1, 3), std::strong_ordering::less},
      {0, Real(-1, 3), std::strong_ordering::greater},
      {0, 0, std::strong_ordering::equal},
      {Real(-1, 3), Real(-1, 4), std::strong_ordering::less},
      {Real(5, 7), Real(3, 7), std::strong_ordering::greater},
      {Real(2, 4), Real(1, 2), std::strong_ordering::equal},
      {Real(n, n + 1), Real(n + 1, n + 2), std::strong_ordering::less},
      {Real(-n, n + 1), Real(-n - 1, n + 2), std::strong_ordering::greater},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE((c.a <=> c.b) == c.expected) << c.a << " vs " << c.b;
    // Equality is an operator of its own, not derived from the ordering, so each pair has to
    // satisfy both.
    EXPECT_EQ(c.a == c.b, c.expected == std::strong_ordering::equal) << c.a << " vs " << c.b;
  }
  // Equality must look at both parts: first only the sign of the numerator differs, then only the
  // denominator.
  EXPECT_NE(Real(-1, 2), Real(1, 2));
  EXPECT_NE(Real(1, 2), Real(1, 3));
}

TEST(RealOperationsTest, DropAndRoundFractions) {
  EXPECT_EQ(Round(Decimal("-0.5")), -1);
  EXPECT_EQ(Round(Decimal("2.5")), 3);
  EXPECT_EQ(Round(Decimal("-2.5")), -3);
  // A double would take this word for 0.5 and round it to 1; the exact value is still below the
  // half.
  EXPECT_EQ(Round(Decimal("0.4999999999999999999")), 0);
  EXPECT_EQ(Round(Decimal("-7.2")), -7);
  EXPECT_EQ(Trunc(Decimal("-0.5")), 0);
  EXPECT_EQ(Trunc(Decimal("-2.7")), -2);
  EXPECT_EQ(Trunc(Decimal("3e9")), 3000000000LL);
  EXPECT_EQ(Int(Decimal("-2.7")), -2);
  EXPECT_EQ(Int(Decimal("2.7")), 2);
  // The fraction keeps the sign of its number: -2.7 - (-2) = -0.7, so Int and Frac add up to x
  // again.
  EXPECT_EQ(Frac(Decimal("-2.7")), Decimal("-0.7"));
  EXPECT_EQ(Frac(Decimal("2.5")), Decimal("0.5"));
  EXPECT_EQ(IntegerPower(2, 3), 8);
  EXPECT_EQ(IntegerPower(16, 0), 1);
  // At the edge of a machine word and past it.
  EXPECT_EQ(IntegerPower(10, 18).str(), "1000000000000000000");
  EXPECT_EQ(IntegerPower(10, 19).str(), "10000000000000000000");
  // 2^63 is one more than the largest signed 64-bit number, and 16^16 = 2^64 one more than the
  // largest unsigned one.
  EXPECT_EQ(IntegerPower(2, 63).str(), "9223372036854775808");
  EXPECT_EQ(IntegerPower(16, 16).str(), "18446744073709551616");
  EXPECT_EQ(IntegerPower(3, 40).str(), "12157665459056928801");
}

// The exact numbers keep the rules of whole numbers and fractions: division
// of whole numbers towards zero, a remainder with the dividend's sign,
// fractions in lowest terms with a positive denominator.
TEST(ExactNumbersTest, ArithmeticOfWholeNumbersAndFractions) {
  const BigInt big("-123456789012345678901234567890");
  EXPECT_EQ(big.str(), "-123456789012345678901234567890");
  EXPECT_EQ(BigInt(-7) / 2, -3);
  EXPECT_EQ(BigInt(-7) % 2, -1);
  EXPECT_EQ(BigInt(1) << 70, IntegerPower(2, 70));
  EXPECT_EQ(abs(big) + big, 0);
  EXPECT_EQ(gcd(BigInt(84), BigInt(-36)), 12);
  BigInt quotient;
  BigInt remainder;
  DivideWithRemainder(BigInt(100), 7, quotient, remainder);
  // 100 = 14 * 7 + 2, and 14 * 10 + 2 = 142 checks quotient and remainder in one number.
  EXPECT_EQ(quotient.ToInt() * 10 + remainder.ToInt(), 142);
  EXPECT_LT(big, -IntegerPower(10, 28));
  EXPECT_GT(BigInt(3), 2);

  const Real half(-2, 4);
  EXPECT_EQ(numerator(half), -1);
  EXPECT_EQ(denominator(half), 2);
  EXPECT_EQ(half * 4 + 2, 0);
  EXPECT_EQ(Real(1, 3) + Real(1, 6), Real(1, 2));
  EXPECT_LT(Real(1, 3), Real(334, 1000));
  EXPECT_GT(abs(half), 0);
  Real x = 5;
  x /= 2;
  x -= Real(1, 2);
  EXPECT_EQ(x, 2);
}

TEST(ParseDecimalTest, AcceptsTheTypedFormExactly) {
  struct Case {
    const char* word;
    Real expected;
  } cases[] = {
      {"5", 5},
      {"+5", 5},
      {"-2.5", Real(-5, 2)},
      {"5.", 5},
      {".", 0},
      {".5", Real(1, 2)},
      {"-.5", Real(-1, 2)},
      {"0012", 12},
      {"0010.5", Real(21, 2)},  // leading zeros are not octal
      {"1e3", 1000},
      {"1E-3", Real(1, 1000)},
      {"2.5e+2", 250},
      {"0.1", Real(1, 10)},
      {"25,75", Real(103, 4)},  // the comma is a point as well
      {",5", Real(1, 2)},
      {"-1,25e1", Real(-25, 2)},
      {"1e63", Real(IntegerPower(10, 63))},
      {"1e-63", Real(1, IntegerPower(10, 63))},
      {"7E063", Real(7 * IntegerPower(10, 63))},
      {".e5", 0},
      {"-0", 0},
      {"123456789012", 123456789012LL},
  };
  for (const Case& c : cases) {
    // None of the cases expects -99, so a parse that reports success without storing a value is
    // caught.
    Real value = -99;
    EXPECT_TRUE(ParseDecimal(c.word, value)) << c.word;
    EXPECT_EQ(value, c.expected) << c.word;
    EXPECT_TRUE(IsDecimalForm(c.word)) << c.word;
  }
  Real value;
  // 250 nines are 10^250 - 1, and the exponent moves them by 63 places. The exponent is limited,
  // the count of typed digits is not held to that limit.
  std::string huge = std::string(250, '9') + "e63";
  ASSERT_TRUE(ParseDecimal(huge, value));
  EXPECT_EQ(value, Real((IntegerPower(10, 250) - 1) * IntegerPower(10, 63)));
}

TEST(ParseDecimalTest, RefusesOtherWords) {
  // The list stands close to accepted words: ".e5" is a number but "e5" has neither digit nor
  // point, and "1e63" passes while "1e64" is out of range. A second point is refused whether it is
  // "." or ",".
  for (const char* word : {"", "+", "-", "e5", "1,5,", "1.2.3", "1,2.3", "1e", "1e+", "1e64", "1e-64", "abc", "12a",
                           "$10", "1e3.5", "--1", "1e0x", "1 2", "5.e"}) {
    // A refused word must leave the caller's value alone, which 42 would reveal.
    Real value = 42;
    EXPECT_FALSE(ParseDecimal(word, value)) << word;
    EXPECT_EQ(value, 42) << word;
    EXPECT_FALSE(IsDecimalForm(word)) << word;
  }
}

}  // namespace

}  // namespace radix
