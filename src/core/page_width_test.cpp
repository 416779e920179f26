#include "core/page_width.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text_sink.h"

namespace radix {

namespace {

TEST(PageWidth, LongNumeralsAreThoseOfMoreThanSixtyDigits) {
  EXPECT_FALSE(HoldsLongNumeral("X = " + std::string(60, '1')));
  EXPECT_TRUE(HoldsLongNumeral("X = " + std::string(61, 'F')));
  EXPECT_FALSE(HoldsLongNumeral(std::string(30, '1') + "." + std::string(30, '0')));  // the point is no digit
  EXPECT_TRUE(HoldsLongNumeral("-" + std::string(30, '1') + "." + std::string(31, '0')));
  EXPECT_FALSE(HoldsLongNumeral(std::string(40, '9') + " " + std::string(40, '9')));
  EXPECT_TRUE(HoldsLongNumeral("0.(" + std::string(60, 'A') + ")"));
  EXPECT_FALSE(HoldsLongNumeral("0.(" + std::string(59, 'A') + ")"));
  EXPECT_TRUE(HoldsLongNumeral("X = " + std::string(30, 'G') + std::string(31, 'Z')));  // digits of base 36
}

TEST(PageWidth, TheTailGoesBelowWhenTheLineIsTooWide) {
  StringSink steps;
  WriteWithin("head:", std::string(74, '1'), steps);  // 80 columns
  WriteWithin("head:", std::string(75, 'x'), steps);
  WriteWithin("head: " + std::string(20, '1'), std::string(61, '1'), steps);  // a numeral too long for any line
  EXPECT_EQ(steps.Lines(), (std::vector<std::string>{"head: " + std::string(74, '1'), "head:", std::string(75, 'x'),
                                                     "head: " + std::string(20, '1') + " " + std::string(61, '1')}));
}

}  // namespace

}  // namespace radix
