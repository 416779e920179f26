/*
 * Checks the verdicts on sums, products and quotients, the unit of the last place that the
 * quotient check relies on, and the lines of the comparison and of the mismatch. Fractions are
 * given as numerator and denominator, so the expected verdicts rest on exact values. Report lines
 * are collected in a StringSink and compared through FileText.
 */
#include "core/self_check.h"

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

TEST(SelfCheckTest, SumsAndProductsMustBeExact) {
  // 0.7 in base 11 is 7/11: the check is of the base, not of the decimal 0.7.
  EXPECT_TRUE(SumIsRight(Real(7, 11), Real(7, 11), 1 + Real(3, 11)));
  // 7/11 + 7/11 = 14/11, which is 1 + 3/11; one eleventh more must fail, as sums have no
  // tolerance.
  EXPECT_FALSE(SumIsRight(Real(7, 11), Real(7, 11), 1 + Real(4, 11)));
  EXPECT_TRUE(SumIsRight(-3, 2, -1));
  EXPECT_TRUE(ProductIsRight(Real(25, 2), Real(-304, 100), -38));
  EXPECT_FALSE(ProductIsRight(Real(1, 2), Real(1, 20), Real(26, 1000)));
  EXPECT_TRUE(ProductIsRight(0, 255, 0));
}

// A quotient cut after its last place is at most one unit of it short.
TEST(SelfCheckTest, QuotientsMayFallShortByOneUnitOfTheirLastPlace) {
  // 12/27 is 0.4444 and further fours. 0.4443 falls short by about 0.00014, more than the unit
  // 0.0001, and fails; 7/8 against 1 falls short by exactly its unit 1/8 and still passes.
  struct Case {
    int a;
    int b;
    Real quotient;
    Real last_place;
    bool right;
  } cases[] = {
      {12, 27, Real(4444, 10000), Real(1, 10000), true},
      {12, 27, Real(4445, 10000), Real(1, 10000), false},  // larger than 12/27
      {12, 27, Real(4443, 10000), Real(1, 10000), false},
      {12, 27, Real(-4444, 10000), Real(1, 10000), false},
      {-12, 27, Real(-4444, 10000), Real(1, 10000), true},
      {1, 3, Real(332, 1000), Real(1, 1000), false},
      {4, 2, 2, 1, true},
      {0, -7, 0, 1, true},
      {3, 3, Real(7, 8), Real(1, 8), true},  // 0.111 in base 2: 1 - 2^-3
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuotientIsRight(c.a, c.b, c.quotient, c.last_place), c.right) << c.a << " / " << c.b;
  }
}

TEST(SelfCheckTest, TheLastPlaceIsThatOfTheDigitsAfterThePoint) {
  EXPECT_EQ(LastPlaceUnit(2, "0.101"), Real(1, 8));
  EXPECT_EQ(LastPlaceUnit(10, "-12,34"), Real(1, 100));
  // Without a point there are no places, and 16^0 = 1.
  EXPECT_EQ(LastPlaceUnit(16, "FF"), 1);
}

TEST(SelfCheckTest, ComparesWithTheDecimalOperation) {
  StringSink sum;
  WriteComparison(ArithmeticOperation::kAddition, {Real(1, 2), Real(1, 4)}, Real(3, 4), 2, sum);
  EXPECT_EQ(sum.Lines(), (std::vector<std::string>{"", FileText("сравним полученный результат с ожидаемым:"), "",
                                                   "0.50 + 0.25 = 0.75", "0.75 = 0.75"}));
  StringSink product;
  WriteComparison(ArithmeticOperation::kMultiplication, {3, -2}, -6, 1, product);
  // With the coefficient left at 1 no scaling line follows, so the line of the exact value is the
  // last.
  EXPECT_EQ(product.Lines().back(), "-6.0 = -6.0");
  EXPECT_EQ(product.Lines()[3], "3.0 * -2.0 = -6.0");
}

// The scaled divisor is undone in a last line: x / (y / K) = z * K.
TEST(SelfCheckTest, AScaledDivisionUndoesItsCoefficient) {
  StringSink steps;
  // The divisor 10 is already multiplied by the coefficient 10, so the last line shows 10 / 10 = 1
  // and 0.5 * 10 = 5.
  WriteComparison(ArithmeticOperation::kDivision, {5, 10, 10}, Real(1, 2), 1, steps);
  EXPECT_EQ(std::vector<std::string>(steps.Lines().begin() + 3, steps.Lines().end()),
            (std::vector<std::string>{"5.0 / 10.0 = 0.5", "0.5 = 0.5",
                                      FileText("с учётом масштабирующего коэффициента 10: 5.0 / 1.0 = 5.0")}));
}

TEST(SelfCheckTest, AMismatchTakesThreeLines) {
  StringSink report;
  WriteMismatch(report);
  // Has to stop the test on failure, since the next check reads the first line.
  ASSERT_EQ(report.Lines().size(), 3u);
  EXPECT_EQ(report.Lines()[0], FileText("ОШИБКА, полученный результат не совпал с результатом операции в"));
}

}  // namespace

}  // namespace radix
