#include "core/bit_groups.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

struct Case {
  int base;
  std::string numeral;
  std::string answer;
};

TEST(BinaryToOctalHex, GroupsFromThePointOutwardsWithoutTrimming) {
  const Case cases[] = {
      {8, "101.", "5."},
      {8, ".1", ".4"},
      {16, ".1", ".8"},
      {8, "00001", "01"},
      {16, "00001", "01"},
      {8, "0", "0"},
      {16, "0", "0"},
      {16, "0.1", "0.8"},
      {16, "1010", "A"},
      {16, "1111", "F"},
      {8, "-111", "-7"},
      {16, "-111", "-7"},
      {16, "11110.0000101", "1E.0A"},
      {16, "-1101.01", "-D.4"},
      {8, "-1101.01", "-15.2"},
      {8, "1.1", "1.4"},
      {16, "-.1", "-.8"},
      // the longest numbers keep all their digits
      {16, std::string(255, '1'), "7" + std::string(63, 'F')},
  };
  for (const Case& c : cases) {
    StringSink steps;
    EXPECT_EQ(BinaryToOctalHex(c.base, c.numeral, steps), c.answer) << c.numeral;
    EXPECT_EQ(steps.Lines().back(), "X = " + c.answer) << c.numeral;
  }
}

TEST(OctalHexToBinary, TrimsTheZerosTheGroupsBring) {
  const Case cases[] = {
      {16, "f", "1111"},
      {16, "F", "1111"},
      {16, "c", "1100"},
      {8, "0.4", ".1"},
      {16, "0.8", ".1"},
      {8, "0", "0"},
      {16, "00", "0"},
      {8, "0.0", "0"},
      {16, "0.", "0"},
      {8, ".0", "0"},
      {16, "-0.0", "-0"},
      {16, "10", "10000"},
      {8, "20", "10000"},
      {16, "3.0", "11"},
      {8, "7.01", "111.000001"},
      {16, "00aB.C0", "10101011.11"},
      {16, "-A.8", "-1010.1"},
      {8, "17.4", "1111.1"},
      {8, "1.1", "1.001"},
      {16, "-.8", "-.1"},
      {16, std::string(64, 'F'), std::string(256, '1')},
  };
  for (const Case& c : cases) {
    StringSink steps;
    EXPECT_EQ(OctalHexToBinary(c.base, c.numeral, steps), c.answer) << c.numeral;
    EXPECT_EQ(steps.Lines().back(), "X = " + c.answer) << c.numeral;
  }
}

TEST(BitGroups, SolversWriteTheNumberAsTypedAndTheHeading) {
  StringSink to_hex;
  SolveBinaryToOctalHex(16, "-1101,01", "-1101.01", to_hex);
  EXPECT_EQ(Utf8Lines(to_hex),
            (std::vector<std::string>{"дано число: -1101,01", "",
                                      "переводим число в шестнадцатеричную систему счисления", "", "X = -D.4"}));
  StringSink to_binary;
  SolveOctalHexToBinary(8, "17.4", "17.4", to_binary);
  EXPECT_EQ(Utf8Lines(to_binary),
            (std::vector<std::string>{"дано число: 17.4", "", "переводим число в двоичную систему счисления", "",
                                      "X = 1111.1"}));
}

TEST(BitGroups, DigitsAndGroups) {
  EXPECT_EQ(BitGroupDigit("101"), '5');
  EXPECT_EQ(BitGroupDigit("1111"), 'F');
  EXPECT_EQ(BitGroupDigit("0110"), '6');
  EXPECT_EQ(DigitBitGroup('a'), "1010");
  EXPECT_EQ(DigitBitGroup('7'), "0111");
}

}  // namespace

}  // namespace radix
