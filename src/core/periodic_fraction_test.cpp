#include "core/periodic_fraction.h"

#include <gtest/gtest.h>

#include "core/code_pages.h"
#include "core/text_sink.h"

namespace radix {

namespace {

// The numerator becomes a Real first; dividing the two ints would cut 1 / 10 down to 0.
Real Ratio(int numerator, int denominator) { return Real(numerator) / denominator; }

TEST(PeriodicFraction, FindsThePeriodOfExactValues) {
  const struct {
    int base;
    Real value;
    FractionKind kind;
    std::string numeral;
  } cases[] = {
      {2, Ratio(1, 10), FractionKind::kPeriodic, "0.0(0011)"},
      {10, Ratio(1, 3), FractionKind::kPeriodic, "0.(3)"},
      {10, Ratio(100, 7), FractionKind::kPeriodic, "14.(285714)"},
      {10, Ratio(-1, 6), FractionKind::kPeriodic, "-0.1(6)"},
      {16, Ratio(1, 3), FractionKind::kPeriodic, "0.(5)"},
      {3, Ratio(1, 2), FractionKind::kPeriodic, "0.(1)"},
      {2, Ratio(99, 8), FractionKind::kEnds, "1100.011"},
      {10, Real(-7), FractionKind::kEnds, "-7"},
      {6, Ratio(-1, 36), FractionKind::kEnds, "-0.01"},
      {6, Ratio(5, 72), FractionKind::kEnds, "0.023"},
      {12, Ratio(1, 56), FractionKind::kPeriodic, "0.02(6A3518)"},  // 12^2 is a multiple of 8
      {10, Ratio(1, 48), FractionKind::kPeriodic, "0.0208(3)"},
      {2, Real(1) / IntegerPower(2, 70), FractionKind::kEnds, "0." + std::string(69, '0') + "1"},
      {10, Ratio(1, 109), FractionKind::kTooLong, ""},  // a period of 108 digits
      {10, Ratio(1, 61), FractionKind::kPeriodic, "0.(016393442622950819672131147540983606557377049180327868852459)"},
      {10, Ratio(1, 59), FractionKind::kPeriodic, "0.(0169491525423728813559322033898305084745762711864406779661)"},
      {17, Ratio(1, 10), FractionKind::kPeriodic, "0.(1BF5)"},
      {17, Ratio(1, 16), FractionKind::kPeriodic, "0.(1)"},
      {20, Ratio(1, 3), FractionKind::kPeriodic, "0.(6D)"},
      {20, Ratio(-7, 40), FractionKind::kEnds, "-0.3A"},
      {27, Ratio(1, 2), FractionKind::kPeriodic, "0.(D)"},
      {27, Ratio(100, 9), FractionKind::kEnds, "B.3"},
      {36, Ratio(1, 7), FractionKind::kPeriodic, "0.(5)"},
      {36, Ratio(-1, 10), FractionKind::kPeriodic, "-0.3(L)"},
      {36, Ratio(35, 1296), FractionKind::kEnds, "0.0Z"},
  };
  for (const auto& c : cases) {
    const PeriodicFraction found = FindPeriod(c.base, c.value);
    EXPECT_EQ(found.kind, c.kind) << c.value << " in base " << c.base;
    EXPECT_EQ(found.numeral, c.numeral) << c.value << " in base " << c.base;
  }
}

TEST(PeriodicFraction, StatesThePeriodOrItsLength) {
  StringSink steps;
  WritePeriodLine("0.1", FindPeriod(2, Ratio(1, 10)), steps);
  WritePeriodLine("1 / 109", FindPeriod(10, Ratio(1, 109)), steps);
  // 1 / 2 ends in base 2, so this call adds no line.
  WritePeriodLine("0.5", FindPeriod(2, Ratio(1, 2)), steps);
  EXPECT_EQ(steps.Lines(), (std::vector<std::string>{FileText("дробь периодическая: 0.1 = 0.0(0011)"),
                                                     FileText("дробь периодическая, период длиннее 60 цифр")}));
}

// A period line too wide for the page has its periodic form on the next line.
TEST(PeriodicFraction, AWidePeriodLineGoesOnBelow) {
  StringSink steps;
  WritePeriodLine("10000000000 / 1030000000000", FindPeriod(10, Ratio(1, 103)), steps);
  EXPECT_EQ(steps.Lines(), (std::vector<std::string>{FileText("дробь периодическая: 10000000000 / 1030000000000 ="),
                                                     "0.(0097087378640776699029126213592233)"}));
}

// The work goes on through the period once, and to at least the precision.
TEST(PeriodicFraction, DigitsThroughThePeriod) {
  const struct {
    int base;
    Real value;
    int precision;
    std::optional<int> digits;
  } cases[] = {
      {2, Ratio(1, 10), 3, 5},      // 0.0(0011)
      {16, Ratio(1, 100), 3, 6},    // 0.0(28F5C)
      {10, Ratio(22, 7), 3, 6},     // 3.(142857)
      {2, Ratio(1, 3), 3, 3},       // 0.(01), written 0.010
      {10, Ratio(1, 3), 3, 3},      // 0.(3), written 0.333
      {2, Ratio(99, 8), 3, 3},      // 1100.011 ends
      {10, Ratio(1, 1024), 3, 10},  // ends after 10 digits
      {10, Real(7), 3, 0},
      {10, Ratio(1, 109), 3, std::nullopt},                 // a period of 108 digits
      {2, Real(1) / IntegerPower(2, 61), 3, std::nullopt},  // ends only after 61 digits
      {2, Real(1) / IntegerPower(2, 60), 3, 60},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DigitsThroughPeriod(c.base, c.value, c.precision), c.digits) << c.value << " in base " << c.base;
  }
}

}  // namespace

}  // namespace radix
