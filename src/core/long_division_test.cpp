#include "core/long_division.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

std::string ResultLine(const std::string& quotient) { return FileText("окончательный результат равен: ") + quotient; }

// Where the first row of the corner stands: two lines after its heading.
size_t CornerStart(const Lines& steps) {
  return std::find(steps.begin(), steps.end(), FileText("поделим модули чисел:")) - steps.begin() + 2;
}

// The corner's lines, from its first row to the last remainder.
Lines CornerOf(const Lines& steps) {
  const auto start = steps.begin() + static_cast<std::ptrdiff_t>(std::min(CornerStart(steps), steps.size()));
  return Lines(start, std::find(start, steps.end(), ""));
}

// The rows under the dividend, each as it stands left of the corner's bar.
Lines RowsUnderDividend(const Lines& corner) {
  Lines rows;
  for (size_t i = 1; i < corner.size(); ++i) rows.push_back(corner[i].substr(0, corner[i].find('|')));
  return rows;
}

TEST(LongDivisionTest, CornerLayouts) {
  struct Case {
    int base;
    std::string a, b;
    Lines corner;  // its first rows, or all of them
    std::string quotient;
  } cases[] = {
      {10, "1.52", "0.5", {"15.2|5", "15  |----", "--  |3.04", "   20", "   20", "   --", "    0"}, "3.04"},
      // the product of the first digit stands under the places it is taken from
      {10, "100", "7", {"100|7", " 7 |---------", "-- |14.285714", " 30", " 28", " --", "  20"}, "14.285714"},
      // a dividend smaller than the divisor: the first partial dividend, with
      // a zero brought down, comes under the corner
      {10, "1", "7", {"1|7", " |--------", " |0.142857", "10", " 7", "--", " 30"}, "0.142857"},
      {10,
       "0.001",
       "8",
       {"0.001|8", "     |--------", "     |0.000125", "    10", "     8", "    --", "     20", "     16", "     --",
        "      40", "      40", "      --", "       0"},
       "0.000125"},
      {16, "1A.8", "-2.C", {"1A8|2C", "18C|-------", "---|9.A2E8B", " 1C0", " 1B8", " ---", "   80"}, "-9.A2E8B"},
      {2, "101.1", "0.11", {"10110|11", " 11  |--------", "---  |111.0101", " 101", "  11", " ---"}, "111.0101"},
      {10, "123.456", "0.012", {"123456|12", "12    |-----", "--    |10288", "  34", "  24", "  --", "  105"}, "10288"},
      // rows that reach across the dividend's point show it in its column
      {10, "7.5", "2", {"7.5|2", "6  |----", "-  |3.75", "1.5", "1.4", "---", "  10", "  10", "  --", "   0"}, "3.75"},
      {10, "0.25", "0.5", {"2.5|5", "2.5|---", "---|0.5", "  0"}, "0.5"},
      // the places after the last digit found become zeros of the quotient
      {10, "800", "2", {"800|2", "8  |---", "-  |400", "  0"}, "400"},
      {10, "4004", "2", {"4004|2", "4   |----", "-   |2002", "   4", "   4", "   -", "   0"}, "2002"},
      {10, "5", "003", {"5|3", "3|------", "-|1.6666", "20", "18", "--", " 20"}, "1.6666"},
      {10, "-0.00", "5", {"0|5", " |-", " |0"}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    StringSink steps;
    EXPECT_EQ(DivideLong(c.base, c.a, c.b, 4, 4, steps), c.quotient);
    const Lines corner = CornerOf(steps.Lines());
    ASSERT_GE(corner.size(), c.corner.size());
    EXPECT_EQ(Lines(corner.begin(), corner.begin() + c.corner.size()), c.corner);
    // The quotient under the divisor is the result's magnitude.
    EXPECT_EQ(corner[2].substr(corner[2].find('|') + 1), c.quotient.substr(c.quotient[0] == '-'));
    for (const std::string& row : RowsUnderDividend(corner)) {
      const size_t first = row.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      EXPECT_NE(row[first], '.') << row;
      if (row[first] == '0') {
        EXPECT_EQ(row.substr(first), "0") << row;
      }
    }
    EXPECT_EQ(std::find(steps.Lines().begin(), steps.Lines().end(), ResultLine(c.quotient)) - steps.Lines().begin(),
              CornerStart(steps.Lines()) + corner.size() + 1);
  }
}

// A quotient too long to stand beside the bar goes on beside it on the lines
// below, and rows that would pass the page begin again at the left margin
// (the first rows, under the dividend, are the corner's lines 4 to 6).
TEST(LongDivisionTest, AWideCornerKeepsToThePage) {
  StringSink steps;
  const std::string quotient =
      DivideLong(2, "1.0111001100110011001100110011", "-10.0000010100011110101110000101", 5, 0, steps);
  const Lines corner = CornerOf(steps.Lines());
  std::string beside_bar;
  for (const std::string& line : corner) {
    EXPECT_LE(line.size(), 80u) << line;
    if (line.find('|') != std::string::npos && &line != &corner.front() && &line != &corner[1]) {
      beside_bar += line.substr(line.find('|') + 1);
    }
  }
  EXPECT_EQ("-" + beside_bar, quotient);
  EXPECT_GT(std::count_if(corner.begin() + 7, corner.end(), [](const std::string& row) { return row[0] != ' '; }), 0);
}

TEST(LongDivisionTest, QuotientsAndSigns) {
  struct Case {
    int base;
    int precision;
    std::string a, b, signs, quotient;
  } cases[] = {
      {10, 4, "3.0", "1", "0 xor 0 = 0", "3"},  // the remainder .0 is zero
      {10, 4, "3", "4", "0 xor 0 = 0", "0.75"},
      {10, 4, "5", "0.3", "0 xor 0 = 0", "16.6666"},
      {2, 3, "1", "11", "0 xor 0 = 0", "0.01"},  // 0.010: the period once, and three digits
      {16, 4, "1A.8", "-0.4", "0 xor 1 = 1", "-6A"},
      {10, 4, "-7", "2", "1 xor 0 = 1", "-3.5"},
      {10, 4, "-7", "-2", "1 xor 1 = 0", "3.5"},
      {8, 4, "-1", "3", "1 xor 0 = 1", "-0.2525"},
      {10, 1, "100", "7", "0 xor 0 = 0", "14.285714"},  // the whole period, whatever the precision
      {10, 9, "1", "3", "0 xor 0 = 0", "0.333333333"},
      {10, 1, "1", "1024", "0 xor 0 = 0", "0.0009765625"},  // a fraction that ends is written whole
      // a period longer than 60 digits, and a fraction that ends only after
      // 70 digits: cut short by the limit
      {10, 1, "1", "97", "0 xor 0 = 0", "0.010309"},
      {10, 3, "1", "1180591620717411303424", "0 xor 0 = 0", "0.000000000000000000000847032"},
      {10, 4, "-0", "5", "1 xor 0 = 1", "0"},  // a zero quotient has no sign
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    StringSink steps;
    EXPECT_EQ(DivideLong(c.base, c.a, c.b, c.precision, c.precision, steps), c.quotient);
    EXPECT_EQ(steps.Lines()[3], c.signs);
    EXPECT_NE(std::find(steps.Lines().begin(), steps.Lines().end(), ResultLine(c.quotient)), steps.Lines().end());
  }
}

// The line after the result: the exact quotient of the numerals as given, in
// its periodic form; nothing when it ends in the base, however far the
// corner went.
// Divisors longer than the leading digits that bound each quotient digit, so
// that the bound leaves two digits to try; the dividends are exact multiples.
TEST(LongDivisionTest, LongDivisorsGiveTheExactQuotient) {
  const struct {
    int base;
    const char* dividend;
    const char* divisor;
    const char* quotient;
  } cases[] = {
      {16, "121FA00AD777776679CD1BC454E22", "123456789ABCDEF0123", "FEDCBA9876"},
      {10, "12193254321292485677625363", "9876543210123456789", "1234567"},
      {10, "-12193254321292485677625363", "9876543210123456789", "-1234567"},
  };
  for (const auto& c : cases) {
    StringSink steps;
    EXPECT_EQ(DivideLong(c.base, c.dividend, c.divisor, 10, 10, steps), c.quotient) << c.dividend << " / " << c.divisor;
  }
}

TEST(LongDivisionTest, PeriodLine) {
  struct Case {
    int base;
    std::string a, b, quotient, period_line;
  } cases[] = {
      {10, "1", "3", "0.3333", "дробь периодическая: 1 / 3 = 0.(3)"},
      {10, "100", "7", "14.285714", "дробь периодическая: 100 / 7 = 14.(285714)"},
      {10, "-0.10", "0.3", "-0.3333", "дробь периодическая: -0.1 / 0.3 = -0.(3)"},
      {2, "1", "-011", "-0.0101", "дробь периодическая: 1 / (-11) = -0.(01)"},
      {10, "1", "97", "0.010309278", "дробь периодическая, период длиннее 60 цифр"},
      {10, "1", "1024", "0.0009765625", ""},
      {10, "1.5", "0.3", "5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    StringSink steps;
    EXPECT_EQ(DivideLong(c.base, c.a, c.b, 4, 4, steps), c.quotient);
    const Lines& lines = steps.Lines();
    if (c.period_line.empty()) {
      EXPECT_EQ(lines.back(), ResultLine(c.quotient));
    } else {
      ASSERT_GE(lines.size(), 2u);
      EXPECT_EQ(lines[lines.size() - 2], ResultLine(c.quotient));
      EXPECT_EQ(lines.back(), FileText(c.period_line));
    }
  }
}

// A divisor with a fraction is made whole first, and the page says so: the
// division on a line of its own when one line would be wider than 80
// columns, and broken after its "=" when it is still too wide.
TEST(LongDivisionTest, PointShiftLines) {
  struct Case {
    int base;
    std::string a, b;
    Lines lines;
  } cases[] = {
      {10,
       "12.5",
       "0.25",
       {"делитель сделаем целым: перенесём точку в обоих числах на 2 знака вправо:", "12.5 / 0.25 = 1250 / 25"}},
      {10,
       "-7",
       "0.5",
       {"делитель сделаем целым: перенесём точку в обоих числах на 1 знак вправо:", "7 / 0.5 = 70 / 5"}},
      {2,
       "1.1",
       "-0.00001",
       {"делитель сделаем целым: перенесём точку в обоих числах на 5 знаков вправо:", "1.1 / 0.00001 = 110000 / 1"}},
      {16,
       "0.1234",
       "0.10",
       {"делитель сделаем целым: перенесём точку в обоих числах на 1 знак вправо:", "0.1234 / 0.1 = 1.234 / 1"}},
      {10,
       "123456789012345678901234567890.5",
       "0.000000000000000000000000000001",
       {"делитель сделаем целым: перенесём точку в обоих числах на 30 знаков вправо:",
        "123456789012345678901234567890.5 / 0.000000000000000000000000000001 =",
        "= 123456789012345678901234567890500000000000000000000000000000 / 1"}},
      {2,
       "1000111101111001110111000110110100011011.110111111011110111",
       "10111111010011010010010111100110110011.111101010011111101",
       {"делитель сделаем целым: перенесём точку в обоих числах на 18 знаков вправо:",
        "1000111101111001110111000110110100011011.110111111011110111",
        "/ 10111111010011010010010111100110110011.111101010011111101 =",
        "= 1000111101111001110111000110110100011011110111111011110111",
        "/ 10111111010011010010010111100110110011111101010011111101"}},
      {10, "1.5", "3", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    StringSink steps;
    DivideLong(c.base, c.a, c.b, 3, 3, steps);
    const Lines& lines = steps.Lines();
    const size_t after_sign = 5;
    const size_t heading = CornerStart(lines) - 2;
    Lines expected;
    for (const std::string& line : c.lines) expected.push_back(FileText(line));
    if (!expected.empty()) expected.push_back("");
    EXPECT_EQ(Lines(lines.begin() + after_sign, lines.begin() + static_cast<std::ptrdiff_t>(heading)), expected);
  }
}

// A quotient cut at the digit limit has the precision stated before its
// corner; one that ends or reaches its period has not.
TEST(LongDivisionTest, PrecisionStatedBeforeACutCorner) {
  const struct {
    const char* a;
    const char* b;
    bool stated;
  } cases[] = {{"1", "97", true}, {"22", "7", false}, {"1", "1024", false}};
  for (const auto& c : cases) {
    StringSink steps;
    DivideLong(10, c.a, c.b, 3, 3, steps);
    const Lines& lines = steps.Lines();
    const size_t heading = CornerStart(lines) - 2;
    EXPECT_EQ(lines[heading - 1] == FileText("считаем с точностью до 3 знаков после точки"), c.stated) << c.a;
  }
}

TEST(LongDivisionTest, ZeroNumerals) {
  EXPECT_TRUE(IsZeroNumeral(""));
  EXPECT_TRUE(IsZeroNumeral("-0.00"));
  EXPECT_FALSE(IsZeroNumeral("0.01"));
}

}  // namespace

}  // namespace radix
