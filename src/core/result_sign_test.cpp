/*
 * Checks the xor of the sign digits, the lines written for it, and the reading of a sign from a
 * numeral.
 */
#include "core/result_sign.h"

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

TEST(ResultSignTest, TheSignDigitsJoinedByXor) {
  StringSink steps;
  EXPECT_EQ(WriteResultSign(1, 1, steps), 0);
  EXPECT_EQ(WriteResultSign(0, 1, steps), 1);
  // Both calls wrote to one sink, so their lines follow each other.
  EXPECT_EQ(steps.Lines(), (std::vector<std::string>{FileText("получим знак результата:"), "", "1 xor 1 = 0",
                                                     FileText("получим знак результата:"), "", "0 xor 1 = 1"}));
  EXPECT_EQ(SignDigit("-0.1"), 1);
  EXPECT_EQ(SignDigit("0.1"), 0);
  EXPECT_EQ(SignDigit(""), 0);
}

}  // namespace

}  // namespace radix
