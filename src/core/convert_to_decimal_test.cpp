#include "core/convert_to_decimal.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/exact_values.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

// The expansion's lines, after the heading and its empty lines.
Lines ExpansionLines(int base, const std::string& numeral, int precision) {
  StringSink steps;
  ConvertToDecimal(base, numeral, precision, steps);
  Lines lines = Utf8Lines(steps);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), (Lines{"", "переводим число в десятичную систему счисления", ""}));
  return Lines(lines.begin() + 3, lines.end());
}

TEST(ConvertToDecimal, ExpansionLinesAndValues) {
  const struct {
    int precision;
    int base;
    std::string numeral;
    Lines lines;
    Real value;
  } cases[] = {
      {3, 16, "1A.8", {"X = 1 * 16 ^ 1 + 10 * 16 ^ 0 + 8 * 16 ^ -1 = 16 + 10 + 0.5 = 26.5"}, Decimal("26.5")},
      {3, 16, "-1A.8", {"X = -(1 * 16 ^ 1 + 10 * 16 ^ 0 + 8 * 16 ^ -1) = -(16 + 10 + 0.5) = -26.5"}, Decimal("-26.5")},
      {3, 2, "101.1", {"X = 2 ^ 2 + 2 ^ 0 + 2 ^ -1 = 4 + 1 + 0.5 = 5.5"}, Decimal("5.5")},
      {3,
       7,
       "-165.4",
       {"X = -(1 * 7 ^ 2 + 6 * 7 ^ 1 + 5 * 7 ^ 0 + 4 * 7 ^ -1) = -(49 + 42 + 5", "+ 0.(571428)) = -96.(571428)"},
       -Real(676, 7)},
      // one term is not repeated, and its value is exact whatever the precision
      {0, 2, "0.1", {"X = 2 ^ -1 = 0.5"}, Decimal("0.5")},
      {3, 2, "0." + std::string(29, '0') + "1", {"X = 2 ^ -30 = 0.000000000931322574615478515625"}, Real(1, 1 << 30)},
      {3, 2, "-.1", {"X = -(2 ^ -1) = -0.5"}, Decimal("-0.5")},
      {3, 2, "1000", {"X = 2 ^ 3 = 8"}, 8},
      {8, 3, "0.1", {"X = 1 * 3 ^ -1 = 0.(3)"}, Real(1, 3)},
      // 1/729 has a period of 81 digits: cut at the precision
      {3, 3, "0.000001", {"X = 1 * 3 ^ -6 = 0.001... (приближённо)"}, Real(1, 729)},
      {3, 8, "0", {"X = 0"}, 0},
      {3, 2, "-0.00", {"X = 0"}, 0},
      {3, 10, "012.", {"X = 1 * 10 ^ 1 + 2 * 10 ^ 0 = 10 + 2 = 12"}, 12},
      {3, 2, "1.100", {"X = 2 ^ 0 + 2 ^ -1 = 1 + 0.5 = 1.5"}, Decimal("1.5")},
      {3, 16, "ff", {"X = 15 * 16 ^ 1 + 15 * 16 ^ 0 = 240 + 15 = 255"}, 255},
      {3,
       10,
       "0.1234",
       {"X = 1 * 10 ^ -1 + 2 * 10 ^ -2 + 3 * 10 ^ -3 + 4 * 10 ^ -4 = 0.1 + 0.02 + 0.003", "+ 0.0004 = 0.1234"},
       Decimal("0.1234")},
      // twelve nonzero digits still have their values, over three lines
      {3,
       2,
       std::string(12, '1'),
       {"X = 2 ^ 11 + 2 ^ 10 + 2 ^ 9 + 2 ^ 8 + 2 ^ 7 + 2 ^ 6 + 2 ^ 5 + 2 ^ 4 + 2 ^ 3",
        "+ 2 ^ 2 + 2 ^ 1 + 2 ^ 0 = 2048 + 1024 + 512 + 256 + 128 + 64 + 32 + 16 + 8 + 4", "+ 2 + 1 = 4095"},
       4095},
      // thirteen have only the sum
      {3,
       2,
       std::string(13, '1'),
       {"X = 2 ^ 12 + 2 ^ 11 + 2 ^ 10 + 2 ^ 9 + 2 ^ 8 + 2 ^ 7 + 2 ^ 6 + 2 ^ 5 + 2 ^ 4",
        "+ 2 ^ 3 + 2 ^ 2 + 2 ^ 1 + 2 ^ 0 = 8191"},
       8191},
  };
  for (const auto& c : cases) {
    StringSink steps;
    EXPECT_EQ(ConvertToDecimal(c.base, c.numeral, c.precision, steps), c.value) << c.numeral;
    EXPECT_EQ(ExpansionLines(c.base, c.numeral, c.precision), c.lines) << c.numeral;
    EXPECT_EQ(NumeralValue(c.base, c.numeral), c.value) << c.numeral;
  }
}

// Every line of a long expansion within 80 columns but a part too long for
// any line; the lines after the first begin with "+ ", and the terms joined
// again are the terms of every digit, highest power first.
TEST(ConvertToDecimal, LongExpansionsGoOnOverLinesOfThePage) {
  const struct {
    int base;
    std::string numeral;
    const char* last_line;
  } cases[] = {
      {2, std::string(40, '1'), "+ 2 ^ 4 + 2 ^ 3 + 2 ^ 2 + 2 ^ 1 + 2 ^ 0 = 1099511627775"},
      {16, "123456789ABCDEF", "+ 12 * 16 ^ 3 + 13 * 16 ^ 2 + 14 * 16 ^ 1 + 15 * 16 ^ 0 = 81985529216486895"},
      {16, "1234567890AB.CDEF", "+ 15 * 16 ^ -4 = 20015998341291.8044281005859375"},
  };
  for (const auto& c : cases) {
    const Lines lines = ExpansionLines(c.base, c.numeral, 3);
    EXPECT_EQ(lines.back(), c.last_line) << c.numeral;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(lines[i].size() <= 80 || lines[i] == lines.back()) << lines[i];
      EXPECT_TRUE(i == 0 ? lines[i].starts_with("X = ") : lines[i].starts_with("+ ")) << lines[i];
    }
  }
}

TEST(ConvertToDecimal, LongestNumeralWritesEveryTermAndKeepsItsExactValue) {
  const std::string numeral(255, 'F');
  StringSink steps;
  const Real value = ConvertToDecimal(16, numeral, 3, steps);
  EXPECT_EQ(value, Real(IntegerPower(16, 255) - 1));
  std::string joined;
  for (size_t i = 3; i < steps.Lines().size(); ++i) joined += (i == 3 ? "" : " ") + steps.Lines()[i];
  std::string expected = "X = 15 * 16 ^ 254";
  for (int k = 253; k >= 0; --k) expected += " + 15 * 16 ^ " + std::to_string(k);
  EXPECT_EQ(joined, expected + " = " + RealToText(value, 0));
}

TEST(ConvertToDecimal, SolverGivesTheNumberAsTyped) {
  StringSink report;
  SolveToDecimal(10, "  12,5", "12.5", 3, report);
  EXPECT_EQ(Utf8Lines(report),
            (std::vector<std::string>{"дано число:   12,5", "", "переводим число в десятичную систему счисления", "",
                                      "X = 1 * 10 ^ 1 + 2 * 10 ^ 0 + 5 * 10 ^ -1 = 10 + 2 + 0.5 = 12.5", "",
                                      "Ответ: 12.5 в десятичной системе = 12.5 в десятичной системе"}));
}

// The answer states both numbers in normal form and the decimal exactly, every
// digit or its period, whatever the working precision.
TEST(ConvertToDecimal, SolverAnswersWithTheExactValue) {
  const struct {
    int base;
    const char* numeral;
    int precision;
    const char* answer;
  } cases[] = {
      {16, "1A.8", 3, "Ответ: 1A.8 в шестнадцатеричной системе = 26.5 в десятичной системе"},
      {16, "-01A.80", 3, "Ответ: -1A.8 в шестнадцатеричной системе = -26.5 в десятичной системе"},
      {2, "-0", 3, "Ответ: 0 в двоичной системе = 0 в десятичной системе"},
      {2, ".0001", 1, "Ответ: 0.0001 в двоичной системе = 0.0625 в десятичной системе"},
      {3, "0.1", 8, "Ответ: 0.1 в троичной системе = 0.(3) в десятичной системе"},
      {2, "0.1", 0, "Ответ: 0.1 в двоичной системе = 0.5 в десятичной системе"},
      {3, "0.000001", 3, "Ответ: 0.000001 в троичной системе = 0.001... в десятичной системе (приближённо)"},
  };
  for (const auto& c : cases) {
    StringSink report;
    SolveToDecimal(c.base, c.numeral, c.numeral, c.precision, report);
    const Lines lines = Utf8Lines(report);
    EXPECT_EQ(lines.back(), c.answer) << c.numeral;
    // the expansion, the line before the empty one, ends with the same value
    const std::string& expansion = lines[lines.size() - 3];
    const std::string answered = lines.back().substr(lines.back().rfind(" = ") + 3);
    std::string value = answered.substr(0, answered.find(" в десятичной"));
    if (answered.ends_with(" (приближённо)")) value += " (приближённо)";
    EXPECT_EQ(expansion.substr(expansion.rfind(" = ") + 3), value) << c.numeral;
  }
}

}  // namespace

}  // namespace radix
