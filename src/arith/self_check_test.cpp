/*
 * Tries the three checks on hand-worked numerals, right results beside near misses, in bases 2,
 * 10, 11 and 16.
 */
#include "arith/self_check.h"

#include <gtest/gtest.h>

namespace {

TEST(SelfCheckTest, SumsAndProductsMustBeExact) {
  EXPECT_TRUE(SumIsRight(11, "0.7", "0.7", "1.3"));  // 0.7 cut in base 11: both checks are of the base
  // 7/11 + 7/11 = 14/11 is 1.3 in base 11, so 1.4 is off by a single unit of its last place and
  // must still be refused.
  EXPECT_FALSE(SumIsRight(11, "0.7", "0.7", "1.4"));
  EXPECT_TRUE(SumIsRight(2, "-11", "10", "-1"));
  EXPECT_TRUE(ProductIsRight(10, "12.5", "-3.04", "-38.000"));
  EXPECT_TRUE(ProductIsRight(10, "0.5", "0.05", ".025"));
  EXPECT_FALSE(ProductIsRight(10, "0.5", "0.05", ".026"));
  EXPECT_TRUE(ProductIsRight(16, "0", "FF", ".0"));
}

// A quotient cut after its last place is at most one unit of it short.
TEST(SelfCheckTest, QuotientsMayFallShortByOneUnitOfTheirLastPlace) {
  struct Case {
    // Unsigned, since a uint8_t would go into the failure message as a character; the call narrows
    // it.
    unsigned base;
    const char* a;
    const char* b;
    const char* quotient;
    // 12/27 is 0.44444..., so 0.4444 is 0.44 of a unit short and passes, while 0.4443 is 1.44
    // units short and fails.
    bool right;
  } cases[] = {
      {10, "12", "27", "0.4444", true},   {10, "12", "27", "0.4445", false},  // larger than 12/27
      {10, "12", "27", "0.4443", false},
      {10, "12", "27", "-0.4444", false}, {10, "-12", "27", "-0.4444", true},
      {10, "1", "3", "0.333", true},      {10, "1", "3", "0.332", false},
      {2, "1", "1.1", "0.101010101010101010", true},
      {2, "101", "10100", "0.01", true},  {10, "4", "2", "2", true},
      {10, "0", "-7", "0", true},         {2, "11", "11", "0.111", true},  // 1 - 2^-3
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuotientIsRight(static_cast<uint8_t>(c.base), c.a, c.b, c.quotient), c.right)
        << c.a << " / " << c.b << " = " << c.quotient << " in base " << c.base;
  }
}

}  // namespace
