#include "arith/self_check.h"

#include "settings/settings.h"
#include "testing/program_test.h"

namespace {

using SelfCheckTest = ProgramTest;

TEST_F(SelfCheckTest, ComparesRoundedToPrecisionDigits) {
  Settings.Precision = 3;
  EXPECT_TRUE(AgreeAtPrecision(5.0001, 5.0));
  EXPECT_TRUE(AgreeAtPrecision(0.12351, 0.12449));
  EXPECT_FALSE(AgreeAtPrecision(0.1234, 0.1235));
  EXPECT_FALSE(AgreeAtPrecision(99.9986, 100.0));
  EXPECT_TRUE(AgreeAtPrecision(-0.12351, -0.12449));
  EXPECT_FALSE(AgreeAtPrecision(-0.1234, 0.1234));
  Settings.Precision = 0;
  EXPECT_TRUE(AgreeAtPrecision(4.4, 3.5));  // halves away from zero
  EXPECT_TRUE(AgreeAtPrecision(-4.4, -3.5));
  EXPECT_FALSE(AgreeAtPrecision(4.6, 4.4));
}

// Scaled values far beyond 32 and 64 bits still compare, equal ones as equal.
TEST_F(SelfCheckTest, LargeValuesCompareWithoutOverflow) {
  Settings.Precision = 8;
  EXPECT_TRUE(AgreeAtPrecision(3e9, 3e9));
  EXPECT_TRUE(AgreeAtPrecision(1e63, 1e63));
  EXPECT_TRUE(AgreeAtPrecision(-2147483648.0, -2147483648.0));
  EXPECT_FALSE(AgreeAtPrecision(3e9, 3e9 + 1));
  EXPECT_FALSE(AgreeAtPrecision(-1e20, 1e20));
  Settings.Precision = 12;  // works as 8
  EXPECT_TRUE(AgreeAtPrecision(1.000000001, 1.000000004));
}

// Beyond the 11 significant digits of a real the last digits are rounding
// noise of the conversion; they do not make equal results differ.
TEST_F(SelfCheckTest, LargeValuesCompareAtElevenSignificantDigits) {
  Settings.Precision = 3;
  EXPECT_TRUE(AgreeAtPrecision(9.2e18 + 2048, 9.2e18));
  EXPECT_FALSE(AgreeAtPrecision(9.2e18, 9.3e18));
  Settings.Precision = 8;
  EXPECT_TRUE(AgreeAtPrecision(123457579.47500002, 123457579.475));
  EXPECT_FALSE(AgreeAtPrecision(123457579.4, 123457579.5));
  EXPECT_FALSE(AgreeAtPrecision(21.474836, 21.474837));  // within 11 digits: all 8 places count
}

}  // namespace
