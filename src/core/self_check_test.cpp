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

using Lines = std::vector<std::string>;

Lines ComparisonLines(const WorkInBase& work, bool right, int precision) {
  StringSink steps;
  WriteComparison(work, right, precision, steps);
  EXPECT_EQ(Lines(steps.Lines().begin(), steps.Lines().begin() + 3),
            (Lines{"", FileText("сравним полученный результат с ожидаемым:"), ""}));
  return Lines(steps.Lines().begin() + 3, steps.Lines().end());
}

// 1 + 2 ^ -45, whose decimal takes 47 columns.
const Real kNearOne = 1 + Real(1, IntegerPower(2, 45));
constexpr const char* kNearOneText = "1.000000000000028421709430404007434844970703125";

// Each number as the answer line writes it: exact, periodic, or cut with
// "(приближённо)"; the result only beside an exact value it equals.
TEST(SelfCheckTest, ComparesTheResultWithTheExactOperationOnTheNumerals) {
  using Op = ArithmeticOperation;
  struct Case {
    WorkInBase work;
    bool right;
    Lines lines;
  } cases[] = {
      {{Op::kAddition, Real(1, 2), Real(1, 4), Real(3, 4)}, true, {"0.5 + 0.25 = 0.75", "0.75 = 0.75"}},
      {{Op::kMultiplication, 3, -2, -6}, true, {"3 * (-2) = -6", "-6 = -6"}},
      {{Op::kDivision, 1, 3, Real(1, 3)}, true, {"1 / 3 = 0.(3)", "0.(3) = 0.(3)"}},
      // 656/6561 is 0.00220022 in base 3: its decimal period is too long to write
      {{Op::kMultiplication, Real(656, 6561), 900, Real(656 * 900, 6561)},
       true,
       {FileText("0.099... (приближённо) * 900 = 89.986... (приближённо)"),
        FileText("89.986... (приближённо) = 89.986... (приближённо)")}},
      // a quotient cut short: 0.0101 of 1 / 3
      {{Op::kDivision, 1, 3, Real(5, 16), true}, true, {"1 / 3 = 0.(3)", FileText("0.312... (приближённо) = 0.(3)")}},
      // a negative quotient cut to zero at the precision keeps its sign
      {{Op::kDivision, -1, 2000, Real(-1, 2048), true},
       true,
       {"-1 / 2000 = -0.0005", FileText("-0... (приближённо) = -0.0005")}},
      {{Op::kAddition, 1, 1, 3}, false, {"1 + 1 = 2", FileText("полученный результат 3 не равен 2")}},
      // too wide for the page: broken after the "=", and before the operation
      // when even "a op b =" is too wide
      {{Op::kMultiplication, kNearOne, 2, 2 * kNearOne},
       true,
       {std::string(kNearOneText) + " * 2 =", "= 2.00000000000005684341886080801486968994140625",
        "2.00000000000005684341886080801486968994140625 =", "= 2.00000000000005684341886080801486968994140625"}},
      {{Op::kAddition, kNearOne, -(kNearOne + 2), -2},
       true,
       {kNearOneText, "+ (-3.000000000000028421709430404007434844970703125) =", "= -2", "-2 = -2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ComparisonLines(c.work, c.right, 3), c.lines);
}

TEST(SelfCheckTest, ACutConversionIsToldWithWhatItCosts) {
  StringSink none;
  WriteConversionCost(90, 90, {"0.1"}, 3, 3, none);
  WriteConversionCost(90, Real(656 * 900, 6561), {}, 3, 3, none);
  EXPECT_TRUE(none.Lines().empty());

  StringSink steps;
  WriteConversionCost(90, Real(656 * 900, 6561), {"0.1"}, 3, 3, steps);
  WriteConversionCost(Real(1, 3), Real(1, 3) - Real(1, 300000), {"0.1", "0.3"}, 2, 3, steps);
  WriteConversionCost(90, Real(656 * 900, 6561), {"0.1"}, 27, 3, steps);
  // A result of 46 digits in its period leaves no room for the gap beside it.
  WriteConversionCost(Real(1, 47), Real(1, 47) - Real(1, 1000), {"0.1"}, 2, 3, steps);
  EXPECT_EQ(steps.Lines(),
            (Lines{FileText("результат отличается от 90 примерно на 0.014:"),
                   FileText("число 0.1 переведено в троичную систему приближённо"),
                   FileText("результат отличается от 0.(3) примерно на 0.000003:"),
                   FileText("числа 0.1 и 0.3 переведены в двоичную систему приближённо"),
                   FileText("результат отличается от 90 примерно на 0.014:"),
                   FileText("число 0.1 переведено в систему счисления с основанием 27 приближённо"),
                   FileText("результат отличается от 0.(0212765957446808510638297872340425531914893617)"),
                   FileText("примерно на 0.001:"), FileText("число 0.1 переведено в двоичную систему приближённо")}));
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
