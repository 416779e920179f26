#include "core/digit_strings.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace radix {

namespace {

// The base is an int because a uint8_t would be streamed into the failure message as a character;
// 2 to 16 narrow without loss at the call.
struct Operation {
  int base;
  std::string a;
  std::string b;
  std::string expected;
};

TEST(MultiplyByDigitTest, WorksColumnByColumnWithoutTrimming) {
  const Operation cases[] = {
      {16, "1A8", "C", "13E0"},
      {16, "FF", "F", "EF1"},
      {16, "ff", "f", "EF1"},
      {16, "123", "0", "000"},
      {10, "03", "1", "03"},
      {10, "", "7", ""},
      {10, "999", "9", "8991"},
      {2, "101", "1", "101"},
      {8, "777", "7", "6771"},
      {3, "222", "2", "1221"},
      {15, "EE", "E", "DE1"},
      // The highest column of base 36: 35 * 35 + 34 = 1259, below 36^2.
      {36, "ZZ", "Z", "YZ1"},
      {36, "zz", "z", "YZ1"},
      {20, "JJJ", "J", "IJJ1"},
      {27, "QAQ", "Q", "PBF1"},
      {17, "GG", "G", "FG1"},
  };
  for (const Operation& c : cases) {
    EXPECT_EQ(MultiplyByDigit(c.base, c.a, c.b[0]), c.expected) << c.a << " x " << c.b << " in base " << c.base;
  }
}

TEST(MultiplyByDigitTest, LongStringsAreNotCut) {
  // 99 × 9 is 891; each further 9 in the operand adds one 9 in the middle, so 300 of them give
  // 299.
  std::string nines(300, '9');
  std::string product = MultiplyByDigit(10, nines, '9');
  EXPECT_EQ(product, "8" + std::string(299, '9') + "1");
}

// A digit past the base would read past the base's table of columns.
TEST(MultiplyByDigitTest, RefusesADigitPastTheBase) {
  for (const auto& [digits, digit] : {std::pair{"19", '1'}, std::pair{"11", 'F'}, std::pair{"F", 'F'}}) {
#ifdef NDEBUG
    EXPECT_THROW(MultiplyByDigit(2, digits, digit), std::invalid_argument) << digits << " * " << digit;
#else
    EXPECT_DEATH(MultiplyByDigit(2, digits, digit), "digit of the base") << digits << " * " << digit;
#endif
  }
}

TEST(CompareMagnitudesTest, ComparesTheValues) {
  constexpr auto kLess = std::strong_ordering::less;
  constexpr auto kEqual = std::strong_ordering::equal;
  constexpr auto kGreater = std::strong_ordering::greater;
  struct Case {
    std::string a;
    std::string b;
    std::strong_ordering expected;
  };
  const Case cases[] = {
      {"0.5", "0.25", kGreater},
      {"0.25", "0.5", kLess},
      {"05", "6", kLess},
      {"7", "7.0", kEqual},
      {"7.0", "7", kEqual},
      {"10", "9", kGreater},
      {"9", "10", kLess},
      {"0.01", "0.1", kLess},
      {"1.999", "2", kLess},
      {"A", "9", kGreater},
      {"a", "B", kLess},
      {"", "0", kEqual},
      {".5", "0.5", kEqual},
      {"0", ".1", kLess},
      // Characters that read as 0 count with that value, leading ones not at all.
      {" 5", "7", kLess},
      {"?5", "7", kLess},
      {"7", "  5", kGreater},
      {"-5", "4", kGreater},
      {"1.0.5", "1.06", kLess},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(CompareMagnitudes(c.a, c.b) == c.expected) << c.a << " vs " << c.b;
  }
}

TEST(AddDigitStringsTest, AddsAndSubtractsSignedNumbers) {
  const Operation cases[] = {
      {16, "1A.8", "-F.C", "A.C"},  {10, "0.5", "-0.25", ".25"}, {10, "05", "-6", "-1"},
      {10, "-5", "-7", "-12"},      {10, "3", "-8", "-5"},       {10, "-3", "8", "5"},
      {10, "-8", "3", "-5"},        {10, "999", "1", "1000"},    {2, "1011.1", "110.11", "10010.01"},
      {8, "777", "1", "1000"},      {2, "1011", "110", "10001"}, {16, "ff", "1", "100"},
      {20, "JJ.5", "-A.B", "J8.E"}, {36, "ZZ", "1", "100"},      {17, "G.G", "0.1", "10.0"},
      {27, "-Q", "-1", "-10"},      {36, "z.z", "-Z.Z", ".0"},
  };
  for (const Operation& c : cases) {
    EXPECT_EQ(AddDigitStrings(c.base, c.a, c.b), c.expected) << c.a << " + " << c.b << " in base " << c.base;
  }
}

TEST(AddDigitStringsTest, KeepsTheWrittenFormOfTheResult) {
  const Operation cases[] = {
      {10, "0.25", "0.75", "1.00"},  // trailing zeros stay
      {10, "0.5", "0.25", ".75"},    // a zero integer part disappears
      {10, "1.5", "-1.5", ".0"},
      {10, "-1.5", "1.5", "-.0"},
      {10, "-5", "5", "-0"},  // a negative a of equal
                              // magnitude gives -0
      {10, "5", "-5", "0"},
      {10, "-7", "7.0", "-.0"},
      {10, "0", "0", "0"},
      {10, "007", "0", "7"},
      {10, "1.5", "10", "11.5"},
      {10, "5.", "3", "8."},
      {10, "3", "5.", "8."},
      {10, "", "", ""},
  };
  for (const Operation& c : cases) {
    EXPECT_EQ(AddDigitStrings(c.base, c.a, c.b), c.expected) << c.a << " + " << c.b;
  }
}

// Typed numbers may hold characters that read as 0: a blank, a character
// that is no digit, a further "-" or ".". The sum is that of the values they read as, and
// it always comes to an end.
TEST(AddDigitStringsTest, CharactersReadingAsZeroCountAsZero) {
  const Operation cases[] = {
      {10, " 5", "-7", "-2"},          {10, "-7", " 5", "-2"},          {10, "-?5", "7", "2"},
      {16, "!1", "-2", "-1"},          {10, "5-3", "-1", "502"},        {10, "--5", "3", "-2"},
      {10, "1.2.3", "1.111", "2.314"}, {10, "1.2.3", "1.2.3", "2.4.6"},
  };
  for (const Operation& c : cases) {
    EXPECT_EQ(AddDigitStrings(c.base, c.a, c.b), c.expected) << c.a << " + " << c.b;
  }
}

TEST(AddDigitStringsTest, LongOperandsAreNotCut) {
  // Adding 1 to all ones sends a carry through all 200 integer columns, and the fraction stays
  // untouched.
  std::string ones(200, '1');
  std::string sum = AddDigitStrings(2, ones + ".1", "1");
  EXPECT_EQ(sum, "1" + std::string(200, '0') + ".1");
  EXPECT_EQ(AddDigitStrings(10, "-" + std::string(150, '9'), "1"), "-" + std::string(149, '9') + "8");
}

TEST(AddDigitStringsTest, AddsCodesOfTheSameShapeDigitByDigit) {
  // In 0.1.00 + 1.1.01 the middle 1 + 1 writes 0 and carries into the sign digit, where 0 + 1 + 1
  // writes 0 and carries out again: 10.0.01.
  const Operation cases[] = {
      {2, "0.1.00", "1.1.01", "10.0.01"},  // the carry out of the sign digit shows
      {2, "0.11", "1.01", "10.00"},
      {2, "0.0.11", "0.1.00", ".1.11"},  // a sum beginning with 0 loses it
  };
  for (const Operation& c : cases) {
    EXPECT_EQ(AddDigitStrings(c.base, c.a, c.b), c.expected) << c.a << " + " << c.b;
  }
}

TEST(ShiftCodeLeftTest, MovesTheDigitsAndKeepsTheFrame) {
  struct Case {
    std::string code;
    std::string expected;
  };
  const Case cases[] = {
      {"0.10.11", "1.01.10"}, {"1.110", "1.100"}, {"0.101", "1.010"},
      {"1.1.01", "1.0.10"},   {"0.1", "1.0"},     {"0.11.", "1.10."},
  };
  for (const Case& c : cases) {
    // The shift works in place, so a copy is shifted and the row's own code stays for the message.
    std::string code = c.code;
    ShiftCodeLeft(code);
    EXPECT_EQ(code, c.expected) << c.code;
  }
}

}  // namespace

}  // namespace radix
