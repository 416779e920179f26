#include "core/arithmetic_solvers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/text_sink.h"
#include "testing/exact_values.h"
#include "testing/sink_lines.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ArithmeticSolversTest, RefusalsOfThePrompts) {
  EXPECT_TRUE(QuotientFitsLadder(Decimal("9000000000"), Decimal("0.001")));
  EXPECT_FALSE(QuotientFitsLadder(Decimal("9000000000000000000"), Decimal("0.001")));
  EXPECT_FALSE(QuotientFitsLadder(Decimal("-9223372036854775808"), Decimal("1")));
  EXPECT_TRUE(FitsCodeScaling(Decimal("9528"), Decimal("26")));
  EXPECT_FALSE(FitsCodeScaling(Decimal("9000000000000000000"), Decimal("0.001")));
  EXPECT_TRUE(DividendFitsCodes("-0.011", "0.1"));
  EXPECT_TRUE(DividendFitsCodes("-1.1", "1.10"));
  EXPECT_FALSE(DividendFitsCodes("0.11", "-0.1"));
}

TEST(ArithmeticSolversTest, DirectReportsStartWithTheNumbersAsTyped) {
  StringSink sum;
  SolveAdditionDirect(10, {"1,5", "1.5", "-7", "-7"}, 3, sum);
  EXPECT_EQ(Utf8Lines(sum), (Lines{"даны числа: 1,5 и -7", "", "сложим числа:", "", "  1.5", "   -7", "-----",
                                   " -5.5"}));
  StringSink product;
  SolveMultiplicationDirect(2, {"-10.1", "-10.1", "11", "11"}, 3, product);
  const Lines product_lines = Utf8Lines(product);
  ASSERT_GE(product_lines.size(), 7u);
  EXPECT_EQ(Lines(product_lines.begin(), product_lines.begin() + 7),
            (Lines{"даны числа: -10.1 и 11", "", "получим прямые коды чисел:", "", "[A] = 1.10.1", "[B] = 0.11", ""}));
}

TEST(ArithmeticSolversTest, ByWayOfDecimalChecksAndKeepsTheQuietStepsApart) {
  StringSink report;
  StringSink scratch;
  EXPECT_EQ(SolveAdditionByDecimal(2, Decimal("3"), Decimal("0"), 3, report, scratch), CheckResult::kAgrees);
  const Lines lines = Utf8Lines(report);
  EXPECT_EQ(lines.front(), "даны числа: 3.000 и 0.000");
  EXPECT_EQ(lines.back(), "3.000 = 3.000");
  EXPECT_TRUE(scratch.Lines().empty());

  // The quotient is converted twice, both times into the scratch lines only.
  StringSink quotient_report;
  StringSink quotient_scratch;
  EXPECT_EQ(SolveDivisionByDecimal(10, Decimal("7"), Decimal("2"), 3, quotient_report, quotient_scratch),
            CheckResult::kAgrees);
  const Lines quiet = Utf8Lines(quotient_scratch);
  EXPECT_EQ(std::count(quiet.begin(), quiet.end(), "десятичное число равно: 3.5"), 2);
  EXPECT_EQ(Utf8Lines(quotient_report).back(), "3.500 = 3.500");
}

TEST(ArithmeticSolversTest, CodeDivisionKeepsTheRemaindersValuesInTheScratchLines) {
  const TypedPair given{"-0.011", "-0.011", "0.1", "0.1"};
  StringSink report;
  StringSink scratch;
  SolveCodeDivisionDirect(given, 3, report, scratch);
  EXPECT_EQ(Utf8Lines(report).back(), "окончательный результат равен: -0.11");
  EXPECT_FALSE(scratch.Lines().empty());

  StringSink scaled;
  StringSink quiet;
  EXPECT_EQ(SolveCodeDivisionByDecimal(Decimal("5"), Decimal("2"), 3, scaled, quiet), CheckResult::kAgrees);
  EXPECT_EQ(Utf8Lines(scaled).back(), "с учётом масштабирующего коэффициента 10: 5.000 / 2.000 = 2.500");
}

}  // namespace
