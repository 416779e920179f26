#include "core/bit_groups.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

struct Case {
  int base;
  std::string numeral;
  std::string result;
};

// The rows of groups and digits are the fourth and fifth lines of the steps.
void ExpectRowsOfEqualLength(const StringSink& steps) {
  ASSERT_EQ(steps.Lines().size(), 7u);
  EXPECT_EQ(steps.Lines()[3].size(), steps.Lines()[4].size());
}

TEST(BinaryToOctalHex, GroupsFromThePointOutwardsAndGivesTheNormalForm) {
  const Case cases[] = {
      {8, "101.", "5"},
      {8, ".1", "0.4"},
      {16, ".1", "0.8"},
      {8, "00001", "1"},
      {16, "00001", "1"},
      {8, "0", "0"},
      {16, "-0.0", "0"},
      {16, "0.1", "0.8"},
      {16, "1010", "A"},
      {16, "1111", "F"},
      {8, "-111", "-7"},
      {16, "-111", "-7"},
      {16, "11110.0000101", "1E.0A"},
      {16, "-1101.01", "-D.4"},
      {8, "-1101.01", "-15.2"},
      {8, "1.1", "1.4"},
      {16, "-.1", "-0.8"},
      {16, "", "0"},
      {8, ".", "0"},
      {16, "12", "2"},  // a digit of no binary number reads as 0
      // the longest numbers keep all their digits
      {16, std::string(255, '1'), "7" + std::string(63, 'F')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numeral);
    StringSink steps;
    EXPECT_EQ(BinaryToOctalHex(c.base, c.numeral, steps), c.result);
    EXPECT_EQ(steps.Lines().back(), "X = " + c.result);
    ExpectRowsOfEqualLength(steps);
  }
}

TEST(OctalHexToBinary, GivesEachDigitItsGroupAndTheNormalForm) {
  const Case cases[] = {
      {16, "f", "1111"},
      {16, "F", "1111"},
      {16, "c", "1100"},
      {8, "0.4", "0.1"},
      {16, ".8", "0.1"},
      {8, "0", "0"},
      {16, "00", "0"},
      {8, "0.0", "0"},
      {16, "0.", "0"},
      {8, ".0", "0"},
      {16, "-0.0", "0"},
      {16, "10", "10000"},
      {8, "20", "10000"},
      {16, "3.0", "11"},
      {8, "7.01", "111.000001"},
      {16, "00aB.C0", "10101011.11"},
      {16, "-A.8", "-1010.1"},
      {8, "17.4", "1111.1"},
      {8, "1.1", "1.001"},
      {16, "-.8", "-0.1"},
      {8, "", "0"},
      {8, "19", "1000"},  // digits of no octal or hexadecimal number read as 0
      {16, "1G", "10000"},
      {16, std::string(64, 'F'), std::string(256, '1')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numeral);
    StringSink steps;
    EXPECT_EQ(OctalHexToBinary(c.base, c.numeral, steps), c.result);
    EXPECT_EQ(steps.Lines().back(), "X = " + c.result);
    ExpectRowsOfEqualLength(steps);
  }
}

// Each report: the number as typed, the heading, the two rows with every
// digit at the right end of its group, the result and the answer.
TEST(BitGroups, ReportsShowTheGroupsTheResultAndTheAnswer) {
  const struct {
    bool from_binary;
    int base;
    std::string numeral;
    Lines lines;
  } cases[] = {
      {true,
       16,
       "-1101.01",
       {"дано число: -1101.01", "", "переводим число в шестнадцатеричную систему счисления", "", "-1101 . 0100",
        "   -D .    4", "", "X = -D.4", "", "Ответ: -1101.01 в двоичной системе = -D.4 в шестнадцатеричной системе"}},
      {true,
       8,
       "-1101.01",
       {"дано число: -1101.01", "", "переводим число в восьмеричную систему счисления", "", "-001 101 . 010",
        "  -1   5 .   2", "", "X = -15.2", "", "Ответ: -1101.01 в двоичной системе = -15.2 в восьмеричной системе"}},
      {false,
       8,
       "17.4",
       {"дано число: 17.4", "", "переводим число в двоичную систему счисления", "", "  1   7 .   4", "001 111 . 100",
        "", "X = 1111.1", "", "Ответ: 17.4 в восьмеричной системе = 1111.1 в двоичной системе"}},
      {false,
       16,
       "-a.8",
       {"дано число: -a.8", "", "переводим число в двоичную систему счисления", "", "   -A .    8", "-1010 . 1000", "",
        "X = -1010.1", "", "Ответ: -A.8 в шестнадцатеричной системе = -1010.1 в двоичной системе"}},
      {true,
       8,
       "00001",
       {"дано число: 00001", "", "переводим число в восьмеричную систему счисления", "", "000 001", "  0   1", "",
        "X = 1", "", "Ответ: 1 в двоичной системе = 1 в восьмеричной системе"}},
      {true,
       8,
       ".1",
       {"дано число: .1", "", "переводим число в восьмеричную систему счисления", "", "000 . 100", "  0 .   4", "",
        "X = 0.4", "", "Ответ: 0.1 в двоичной системе = 0.4 в восьмеричной системе"}},
      {true,
       16,
       "101.",
       {"дано число: 101.", "", "переводим число в шестнадцатеричную систему счисления", "", "0101", "   5", "",
        "X = 5", "", "Ответ: 101 в двоичной системе = 5 в шестнадцатеричной системе"}},
      {true,
       16,
       "0",
       {"дано число: 0", "", "переводим число в шестнадцатеричную систему счисления", "", "0000", "   0", "", "X = 0",
        "", "Ответ: 0 в двоичной системе = 0 в шестнадцатеричной системе"}},
      {false,
       8,
       "-0.0",
       {"дано число: -0.0", "", "переводим число в двоичную систему счисления", "", "  -0 .   0", "-000 . 000", "",
        "X = 0", "", "Ответ: 0 в восьмеричной системе = 0 в двоичной системе"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numeral);
    StringSink report;
    const auto solve = c.from_binary ? SolveBinaryToOctalHex : SolveOctalHexToBinary;
    solve(c.base, c.numeral, c.numeral, report);
    EXPECT_EQ(Utf8Lines(report), c.lines);
  }
}

TEST(BitGroups, ReportKeepsTheNumberAsTyped) {
  StringSink report;
  SolveBinaryToOctalHex(16, "-1101,01", "-1101.01", report);
  EXPECT_EQ(Utf8Lines(report).front(), "дано число: -1101,01");
}

TEST(BitGroups, LongNumberHasEachDigitUnderItsGroup) {
  StringSink steps;
  BinaryToOctalHex(16, std::string(253, '1') + "." + std::string(254, '0') + "1", steps);
  std::string groups = "0001";
  std::string digits = "   1";
  for (int i = 0; i < 63; ++i) {
    groups += " 1111";
    digits += "    F";
  }
  groups += " .";
  digits += " .";
  for (int i = 0; i < 63; ++i) {
    groups += " 0000";
    digits += "    0";
  }
  EXPECT_EQ(steps.Lines()[3], groups + " 0010");
  EXPECT_EQ(steps.Lines()[4], digits + "    2");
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
