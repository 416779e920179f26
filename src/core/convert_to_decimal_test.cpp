/*
 * Checks the expansion of a numeral in powers of its base: the line written, the exact value given
 * back and the closing answer. The value and the text are compared separately because the text is
 * rounded at the precision while the value is not. Long numerals show that neither the terms nor
 * the sum lose anything with length.
 */
#include "core/convert_to_decimal.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/exact_values.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

TEST(ConvertToDecimal, ExpansionLinesAndValues) {
  const struct {
    int precision;
    int base;
    const char* numeral;
    const char* line;
    // Exact whatever the line shows: 1.1 in base 2 at precision 0 is written as 2 but stays 1.5. A
    // negative zero loses its sign, and a point at either end of the numeral is accepted.
    Real value;
  } cases[] = {
      {3, 16, "-1A.8", "X = - (8 * 16 ^ -1 + 10 * 16 ^ 0 + 1 * 16 ^ 1) = -26.500", Decimal("-26.5")},
      {3, 10, "12.50", "X = 5 * 10 ^ -1 + 2 * 10 ^ 0 + 1 * 10 ^ 1 = 12.500", Decimal("12.5")},
      {3, 2, "101.1", "X = 2 ^ -1 + 2 ^ 0 + 2 ^ 2 = 5.500", Decimal("5.5")},
      {3, 16, "1", "X = 1 * 16 ^ 0 = 1.000", 1},
      {3, 10, "0.1234", "X = 4 * 10 ^ -4 + 3 * 10 ^ -3 + 2 * 10 ^ -2 + 1 * 10 ^ -1 = 0.123", Decimal("0.1234")},
      {3, 2, "1000", "X = 2 ^ 3 = 8.000", Decimal("8")},
      {3, 2, "1010", "X = 2 ^ 1 + 2 ^ 3 = 10.000", Decimal("10")},
      {3, 8, "0", "X = 0 = 0.000", 0},
      {3, 2, "-0", "X = 0 = 0.000", 0},
      {3, 10, "12.", "X = 2 * 10 ^ 0 + 1 * 10 ^ 1 = 12.000", Decimal("12")},
      {3, 2, "1.100", "X = 2 ^ -1 + 2 ^ 0 = 1.500", Decimal("1.5")},
      {3, 16, "ff", "X = 15 * 16 ^ 0 + 15 * 16 ^ 1 = 255.000", Decimal("255")},
      {3, 2, ".1", "X = 2 ^ -1 = 0.500", Decimal("0.5")},
      {0, 2, "1.1", "X = 2 ^ -1 + 2 ^ 0 = 2", Decimal("1.5")},
      {8, 3, "0.1", "X = 1 * 3 ^ -1 = 0.33333333", Real(1, 3)},
  };
  for (const auto& c : cases) {
    StringSink steps;
    EXPECT_EQ(ConvertToDecimal(c.base, c.numeral, c.precision, steps), c.value) << c.numeral;
    EXPECT_EQ(Utf8Lines(steps),
              (std::vector<std::string>{"", "переводим число в десятичную систему счисления", "", c.line}))
        << c.numeral;
    // The same value must come out when no steps are written.
    EXPECT_EQ(NumeralValue(c.base, c.numeral), c.value) << c.numeral;
  }
}

TEST(ConvertToDecimal, LongNumeralsAreExact) {
  const struct {
    int base;
    std::string numeral;
    const char* ending;
  } cases[] = {
      {2, std::string(40, '1'), "2 ^ 38 + 2 ^ 39 = 1099511627775.000"},
      {16, "123456789ABCDEF", "1 * 16 ^ 14 = 81985529216486895.000"},
  };
  // The 40 binary digits stay within one group of SumOfTerms, whose weight closes at 2^44. The 15
  // digits in base 16 close a group after 11, as 16^11 = 2^44, and the other 4 join in a second
  // step.
  for (const auto& c : cases) {
    StringSink steps;
    ConvertToDecimal(c.base, c.numeral, 3, steps);
    EXPECT_TRUE(steps.Lines().back().ends_with(c.ending)) << steps.Lines().back();
  }
}

TEST(ConvertToDecimal, LongestNumeralWritesEveryTermAndKeepsItsExactValue) {
  const std::string numeral(255, 'F');
  StringSink steps;
  // A numeral of n digits F is one less than 16 ^ n.
  EXPECT_EQ(ConvertToDecimal(16, numeral, 3, steps), Real(IntegerPower(16, 255) - 1));
  const std::string& line = steps.Lines().back();
  size_t terms = 0;
  // Each term in base 16 holds this text once, so counting it counts the terms.
  for (size_t pos = line.find(" * 16 ^ "); pos != std::string::npos; pos = line.find(" * 16 ^ ", pos + 1)) ++terms;
  EXPECT_EQ(terms, 255u);
  // rfind from position 0 can match only at the start, so this tests the beginning of the line.
  EXPECT_EQ(line.rfind("X = 15 * 16 ^ 0 + 15 * 16 ^ 1 + ", 0), 0u);
  // The highest power comes last, and 16^255 - 1 is about 1.12 * 10^307, so the sum begins with 1.
  EXPECT_NE(line.find(" + 15 * 16 ^ 254 = 1"), std::string::npos);
}

TEST(ConvertToDecimal, SolverGivesTheNumberAsTyped) {
  StringSink report;
  // The typed text is echoed as it is, blanks and comma included; the conversion works on the
  // separate numeral.
  SolveToDecimal(10, "  12,5", "12.5", 3, report);
  EXPECT_EQ(Utf8Lines(report),
            (std::vector<std::string>{"дано число:   12,5", "", "переводим число в десятичную систему счисления", "",
                                      "X = 5 * 10 ^ -1 + 2 * 10 ^ 0 + 1 * 10 ^ 1 = 12.500", "",
                                      "Ответ: 12.5 в десятичной системе = 12.5 в десятичной системе"}));
}

// The answer states both numbers in normal form and the decimal exactly, every
// digit or its period, whatever the working precision.
TEST(ConvertToDecimal, SolverAnswersWithTheExactValue) {
  const struct {
    int base;
    const char* numeral;
    // Rounds the expansion line only: at precision 1 the sum of .0001 is written as 0.1, yet the
    // answer gives 0.0625.
    int precision;
    const char* answer;
  } cases[] = {
      {16, "1A.8", 3, "Ответ: 1A.8 в шестнадцатеричной системе = 26.5 в десятичной системе"},
      {16, "-01A.80", 3, "Ответ: -1A.8 в шестнадцатеричной системе = -26.5 в десятичной системе"},
      {2, "-0", 3, "Ответ: 0 в двоичной системе = 0 в десятичной системе"},
      {2, ".0001", 1, "Ответ: 0.0001 в двоичной системе = 0.0625 в десятичной системе"},
      {3, "0.1", 8, "Ответ: 0.1 в троичной системе = 0.(3) в десятичной системе"},
  };
  for (const auto& c : cases) {
    StringSink report;
    SolveToDecimal(c.base, c.numeral, c.numeral, c.precision, report);
    EXPECT_EQ(Utf8Lines(report).back(), c.answer) << c.numeral;
  }
}

}  // namespace

}  // namespace radix
