#include "core/convert_from_decimal.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "core/answer_line.h"
#include "core/code_pages.h"
#include "core/convert_to_decimal.h"
#include "core/numeral.h"
#include "core/text_sink.h"
#include "testing/exact_values.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

// The ladder divides 12 to 6, 3 and 1 with remainders 0, 0 and 1; the last quotient and then the
// remainders read upwards give 1100. The fraction doubles: 0.375 to 0.750 carries 0, then 1.5 and
// 1.0 carry 1 each and leave 0.500 and 0.000, so the carried digits read downwards give 011.
TEST(ConvertFromDecimal, WritesTheLadderAndTheFractionRows) {
  StringSink steps;
  EXPECT_EQ(ConvertFromDecimal(2, Decimal("12.375"), 3, steps), "1100.011");
  EXPECT_EQ(Utf8Lines(steps), (std::vector<std::string>{
                                  "",           "переводим число 12.375 в двоичную систему счисления",
                                  "",           "1) перевод целой части",
                                  "",           "12| 2",
                                  " -----",     " 0 |6| 2",
                                  "   -----",   "   0 | 3| 2",
                                  "     -----", "     1 | 1",
                                  "",           "целая часть двоичного числа равна: 1100",
                                  "",           "2) перевод дробной части",
                                  "",           " 0.375",
                                  "-------",    "0.750|0",
                                  "0.500|1",    "0.000|1",
                                  "",           "двоичное число равно: 1100.011",
                              }));
}

TEST(ConvertFromDecimal, SolverGivesTheNumberFirst) {
  StringSink report;
  SolveToBase(16, 255, 0, report);
  EXPECT_EQ(Utf8Lines(report).front(), "дано число: 255");
  const std::vector<std::string> lines = Utf8Lines(report);
  // Counted from the end, so this check does not depend on how many lines the ladder takes.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"шестнадцатеричное число равно: FF", "",
                                      "Ответ: 255 в десятичной системе = FF в шестнадцатеричной системе"}));
}

// A zero, a negative value without an integer part, and no places at all.
TEST(ConvertFromDecimal, SolverReportsAtTheirPrecision) {
  const struct {
    int precision;
    int base;
    Real value;
    std::vector<std::string> report;
  } cases[] = {
      {3,
       5,
       0,
       {"дано число: 0", "", "переводим число 0 в пятеричную систему счисления", "", "1) перевод целой части", "", "0",
        "", "целая часть пятеричного числа равна: 0", "", "2) перевод дробной части", "", " 0.000", "-------", "",
        "пятеричное число равно: 0", "", "Ответ: 0 в десятичной системе = 0 в пятеричной системе"}},
      {3,
       2,
       Decimal("-0.5"),
       {"дано число: -0.5", "", "переводим число -0.5 в двоичную систему счисления", "", "1) перевод целой части", "",
        "0", "", "целая часть двоичного числа равна: 0", "", "2) перевод дробной части", "", " 0.500", "-------",
        "0.000|1", "", "двоичное число равно: -0.1", "", "Ответ: -0.5 в десятичной системе = -0.1 в двоичной системе"}},
      {0,
       2,
       5,
       {"дано число: 5",
        "",
        "переводим число 5 в двоичную систему счисления",
        "",
        "1) перевод целой части",
        "",
        "5|2",
        " ---",
        "1|2|2",
        "  ---",
        " 0|1",
        "",
        "целая часть двоичного числа равна: 101",
        "",
        "2) перевод дробной части",
        "",
        " 0",
        "----",
        "",
        "двоичное число равно: 101",
        "",
        "Ответ: 5 в десятичной системе = 101 в двоичной системе"}},
  };
  for (const auto& c : cases) {
    StringSink report;
    SolveToBase(c.base, c.value, c.precision, report);
    EXPECT_EQ(Utf8Lines(report), c.report) << c.value;
  }
}

// A fraction that does not end in the base: the period found from the exact
// value, or the result cut short and said to be so.
TEST(ConvertFromDecimal, SolverStatesThePeriodOrTheApproximation) {
  const struct {
    int base;
    const char* decimal;
    int precision;
    std::vector<std::string> last_lines;
  } cases[] = {
      // the rows stop when the row that begins the period comes again
      {2,
       "0.1",
       3,
       {"двоичное число равно: 0.00011", "дробь периодическая: 0.1 = 0.0(0011)", "",
        "Ответ: 0.1 в десятичной системе = 0.0(0011) в двоичной системе"}},
      {16,
       "0.01",
       3,
       {"шестнадцатеричное число равно: 0.028F5C", "дробь периодическая: 0.01 = 0.0(28F5C)", "",
        "Ответ: 0.01 в десятичной системе = 0.0(28F5C) в шестнадцатеричной системе"}},
      // at least as many digits as the precision
      {4,
       "0.2",
       5,
       {"четверичное число равно: 0.0303", "дробь периодическая: 0.2 = 0.(03)", "",
        "Ответ: 0.2 в десятичной системе = 0.(03) в четверичной системе"}},
      {16,
       "-12.7",
       3,
       {"шестнадцатеричное число равно: -C.B33", "дробь периодическая: -12.7 = -C.B(3)", "",
        "Ответ: -12.7 в десятичной системе = -C.B(3) в шестнадцатеричной системе"}},
      {2,
       "3.14159",
       5,
       {"двоичное число равно: 11.00100100001111110011111", "дробь периодическая, период длиннее 60 цифр", "",
        "Ответ: 3.14159 в десятичной системе = 11.00100100001111110011111... в двоичной системе (приближённо)"}},
  };
  for (const auto& c : cases) {
    StringSink report;
    SolveToBase(c.base, Decimal(c.decimal), c.precision, report);
    const std::vector<std::string> lines = Utf8Lines(report);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()), c.last_lines) << c.decimal;
  }
}

TEST(ConvertFromDecimal, Numerals) {
  const struct {
    // The precision sets the digit limit and not the count of digits: in base 16 three places give
    // at most 3 digits, in base 2 at most 18. 255.0004 needs that third digit, as 0.0004 * 16
    // gives 0.0064, then 0.1024, then 1.6384, hence FF.001. At precision 0 the fraction is left
    // out altogether, although FractionDigitLimit gives 1 there.
    int precision;
    uint8_t base;
    Real value;
    std::string digits;
  } cases[] = {
      {3, 2, Decimal("1.5"), "1.1"},
      {3, 2, Decimal("0.5"), "0.1"},
      {3, 2, Decimal("-0.5"), "-0.1"},
      {3, 2, Decimal("-5.25"), "-101.01"},
      {3, 16, Decimal("255.0004"), "FF.001"},        // a quotient's fraction below 10^-3 still has digits
      {3, 2, Decimal("0.2"), "0.0011001100110011"},  // exact: no drift in the last rows
      {8, 2, Decimal("0.1"), "0.000110011001100110011001100110011001100110011"},
      {3, 16, Decimal("2147483647"), "7FFFFFFF"},
      {3, 16, Decimal("1e10"), "2540BE400"},
      {3, 16, Decimal("9223372036854775807"), "7FFFFFFFFFFFFFFF"},
      {3, 2, Decimal("0.001"), "0.00000000010000011"},
      {3, 10, Real(1, 3), "0.3333"},
      {3, 2, Real(-7, 2), "-11.1"},
      {3, 2, Decimal("0.1"), "0.00011001100110011"},  // stops after 18 digits, the last a 0
      {3, 3, Decimal("0.5"), "0.11111111"},           // after 8
      {3, 16, Decimal("43981"), "ABCD"},
      {3, 16, Decimal("65535.75"), "FFFF.C"},
      {3, 16, Decimal("1e12"), "E8D4A51000"},
      {3, 8, Decimal("123456789012"), "1627646215024"},
      {8, 16, Decimal("-2147483648.5"), "-80000000.8"},
      {3, 2, Decimal("4611686018427387904"), "1" + std::string(62, '0')},
      {0, 2, Decimal("5.7"), "101"},  // no fraction digits ever
  };
  for (const auto& c : cases) {
    StringSink steps;
    EXPECT_EQ(ConvertFromDecimal(c.base, c.value, c.precision, steps), c.digits) << c.value;
  }
}

// A ladder wider than 78 columns becomes a table of divisions down to the
// quotient 0, then the remainders read upwards.
TEST(ConvertFromDecimal, WideLaddersBecomeTablesOfDivisions) {
  StringSink steps;
  EXPECT_EQ(ConvertFromDecimal(2, 1000000, 3, steps), "11110100001001000000");
  const std::vector<std::string> lines = Utf8Lines(steps);
  const std::vector<std::string> table(lines.begin() + 5, lines.begin() + 27);
  EXPECT_EQ(table.front(), "1000000 : 2 = 500000, остаток 0");
  EXPECT_EQ(table[1], "500000 : 2 = 250000, остаток 0");
  EXPECT_EQ(table[19], "1 : 2 = 0, остаток 1");
  EXPECT_EQ(table[20], "записываем остатки снизу вверх: 11110100001001000000");
  EXPECT_EQ(table[21], "");
}

// The widest ladder drawn is of at most 78 columns: 32767 in base 2 is one of
// 77; 32768 would be one of 83.
TEST(ConvertFromDecimal, LaddersUpToSeventyEightColumnsStay) {
  const struct {
    int base;
    Real value;
    bool table;
  } cases[] = {{16, 255, false}, {2, 32767, false}, {2, 32768, true}, {10, Decimal("99999999999"), true}};
  for (const auto& c : cases) {
    StringSink steps;
    ConvertFromDecimal(c.base, c.value, 0, steps);
    const std::vector<std::string>& lines = steps.Lines();
    size_t widest = 0;
    for (size_t i = 5; lines[i] != ""; ++i) widest = std::max(widest, lines[i].size());
    EXPECT_EQ(lines[5].find(" : ") != std::string::npos, c.table) << c.value;
    EXPECT_LE(widest, c.table ? 80u : 78u) << c.value;
  }
}

// A number of 50 digits in base 2: the heading and each division too wide
// for a line go on below; only a line that holds a numeral of more than 60
// digits is wider than 80 columns.
TEST(ConvertFromDecimal, LongDivisionsGoOnBelow) {
  StringSink steps;
  const std::string nines(50, '9');
  ConvertFromDecimal(2, Decimal(nines), 0, steps);
  const std::vector<std::string>& lines = steps.Lines();
  EXPECT_EQ(lines[1], FileText("переводим число ") + nines);
  EXPECT_EQ(lines[2], FileText("в двоичную систему счисления"));
  EXPECT_EQ(lines[6], nines + " : 2 =");
  EXPECT_EQ(lines[7].substr(0, 3), "= 4");
  for (const std::string& line : lines) {
    const size_t digits = std::count_if(line.begin(), line.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    if (line.size() > 80) {
      EXPECT_GT(digits, 60u) << line;
    }
  }
  EXPECT_LT(lines.size(), 900u);
}

// The precision is stated once, before the first rows that it cuts: rounded
// to its places, or stopped at the digit limit with a fraction left; rows that
// reach their period or their end need no such line.
TEST(ConvertFromDecimal, PrecisionStatedBeforeTheFirstCutRows) {
  const std::string line = "считаем с точностью до 3 знаков после точки";
  StringSink steps;
  ConvertFromDecimal(2, Decimal("0.5"), 3, steps);
  ConvertFromDecimal(3, Decimal("0.1"), 3, steps);  // cut after 8 digits
  ConvertFromDecimal(2, Decimal("0.0125"), 3, steps);
  std::vector<std::string> lines = Utf8Lines(steps);
  const auto stated = std::find(lines.begin(), lines.end(), line);
  ASSERT_NE(stated, lines.end());
  EXPECT_EQ(*(stated + 1), " 0.100");
  EXPECT_LT(std::find(lines.begin(), lines.end(), " 0.500"), stated);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1);

  StringSink rounded;  // 0.0125 is written 0.013
  ConvertFromDecimal(2, Decimal("0.0125"), 3, rounded);
  lines = Utf8Lines(rounded);
  EXPECT_EQ(*(std::find(lines.begin(), lines.end(), line) + 1), " 0.013");

  for (const char* decimal : {"0.1", "0.375", "3.14159"}) {
    StringSink report;
    SolveToBase(2, Decimal(decimal), 5, report);
    lines = Utf8Lines(report);
    const bool cut = std::string(decimal) == "3.14159";  // a period longer than 60 digits
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "считаем с точностью до 5 знаков после точки"), cut ? 1 : 0)
        << decimal;
  }
}

// The reference for the property below, in plain 128-bit integers.
using Wide = __int128;

// Nothing checks for overflow: the caller keeps base ^ exponent within a signed 128-bit integer.
Wide WidePower(int base, int exponent) {
  Wide power = 1;
  for (int i = 0; i < exponent; ++i) power *= base;
  return power;
}

std::string WideText(Wide n) {
  // The loop below would leave the text empty for 0.
  if (n == 0) return "0";
  std::string text;
  for (Wide m = n < 0 ? -n : n; m > 0; m /= 10) text.insert(text.begin(), static_cast<char>('0' + m % 10));
  return n < 0 ? "-" + text : text;
}

// m / 10^places cut towards zero after at most limit digits in the base.
std::string ReferenceNumeral(Wide m, int places, int base, int limit) {
  const char* kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const Wide scale = WidePower(10, places);
  const Wide magnitude = m < 0 ? -m : m;
  std::string numeral;
  for (Wide whole = magnitude / scale; numeral.empty() || whole > 0; whole /= base) {
    numeral.insert(numeral.begin(), kDigits[whole % base]);
  }
  Wide fraction = magnitude % scale;
  if (fraction != 0 && places > 0) numeral += '.';
  for (int j = 0; fraction != 0 && places > 0 && j < limit; ++j) {
    fraction *= base;
    numeral += kDigits[fraction / scale];
    fraction %= scale;
  }
  return m < 0 ? "-" + numeral : numeral;
}

// The numeral's value as n / base^k, n with the numeral's sign.
struct WideFraction {
  Wide n = 0;
  Wide unit = 1;
};

WideFraction ReferenceValue(const std::string& numeral, int base) {
  const bool negative = numeral[0] == '-';
  WideFraction value;
  bool fraction = false;
  for (char ch : numeral.substr(negative ? 1 : 0)) {
    if (ch == '.') {
      fraction = true;
      continue;
    }
    // Reads upper-case digits only, which is all that ReferenceNumeral writes. The point is
    // skipped, so "-101.01" in base 2 gives n = -21 and unit = 4, that is -5.25.
    value.n = value.n * base + (ch <= '9' ? ch - '0' : ch - 'A' + 10);
    if (fraction) value.unit *= base;
  }
  if (negative) value.n = -value.n;
  return value;
}

// Random decimals with Precision places, through every base and back: the
// numeral is the exact value cut in the base, and its value read back is
// written as the answer line writes it.
TEST(ConvertFromDecimal, RandomValuesToEveryBaseAndBack) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 10000; ++i) {
    const int places = i % 9;
    const int base = 2 + (i / 9) % 35;
    const int whole_digits = static_cast<int>(random() % 13);
    const Wide m = static_cast<Wide>(random() % static_cast<uint64_t>(WidePower(10, whole_digits + places))) *
                   (random() % 2 == 0 ? 1 : -1);
    if (m == 0) continue;
    const std::string typed = WideText(m) + "e-" + std::to_string(places);
    const std::string numeral = ReferenceNumeral(m, places, base, FractionDigitLimit(base, places));
    SCOPED_TRACE(typed + " in base " + std::to_string(base));

    StringSink steps;
    const std::string digits = ConvertFromDecimal(base, Decimal(typed), places, steps);
    ASSERT_EQ(digits, NormalNumeral(numeral));

    StringSink expansion;
    const Real value = ConvertToDecimal(base, digits, places, expansion);
    const std::string& line = expansion.Lines().back();
    const std::string written = line.substr(line.rfind(" = ") + 3);
    const WideFraction exact = ReferenceValue(numeral, base);
    const Real exact_value(BigInt(WideText(exact.n)), BigInt(WideText(exact.unit)));
    ASSERT_EQ(written, DecimalForAnswer(exact_value, places));
    ASSERT_EQ(value, exact_value);
  }
}

// Trunc(P * ln 10 / ln(b - 0.5)) + 1 for every Precision and base.
// Into a sink that drops its lines the conversions skip their steps: what
// they give must be what the worked conversions give.
TEST(ConvertFromDecimal, WithoutStepsTheResultIsTheSame) {
  const struct {
    int base;
    const char* value;
    int precision;
  } cases[] = {
      {2, "12.375", 3},
      {16, "-255.9999", 4},
      {3, "0.1", 8},
      {7, "-0.00001", 5},
      {10, "0", 3},
      {5, "1.5", 0},
      {12, "9223372036854775807.12345678", 8},
  };
  for (const auto& c : cases) {
    const Real value = Decimal(c.value);
    StringSink worked;
    DiscardingSink dropped;
    const std::string numeral = ConvertFromDecimal(c.base, value, c.precision, worked);
    EXPECT_EQ(ConvertFromDecimal(c.base, value, c.precision, dropped), numeral) << c.value << " in base " << c.base;
    // The numeral just worked out is the input here, so both directions are compared on the same
    // digits.
    EXPECT_EQ(ConvertToDecimal(c.base, numeral, c.precision, dropped),
              ConvertToDecimal(c.base, numeral, c.precision, worked))
        << numeral << " in base " << c.base;
  }
}

TEST(ConvertFromDecimal, FractionDigitLimit) {
  const int limits[9][15] = {
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},        {6, 3, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1},
      {12, 6, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2},       {18, 8, 6, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3},
      {23, 11, 8, 7, 6, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4},      {29, 13, 10, 8, 7, 7, 6, 6, 6, 5, 5, 5, 5, 5, 5},
      {35, 16, 12, 10, 9, 8, 7, 7, 7, 6, 6, 6, 6, 6, 6},    {40, 18, 13, 11, 10, 9, 8, 8, 8, 7, 7, 7, 7, 7, 6},
      {46, 21, 15, 13, 11, 10, 10, 9, 9, 8, 8, 8, 8, 7, 7},
  };
  for (int precision = 0; precision <= 8; ++precision) {
    for (int base = 2; base <= 16; ++base) {
      EXPECT_EQ(FractionDigitLimit(base, precision), limits[precision][base - 2]) << precision << " " << base;
    }
  }
  const struct {
    int base;
    int limits[9];
  } past_16[] = {
      {17, {1, 1, 2, 3, 4, 5, 5, 6, 7}},
      {20, {1, 1, 2, 3, 4, 4, 5, 6, 7}},
      {27, {1, 1, 2, 3, 3, 4, 5, 5, 6}},
      {36, {1, 1, 2, 2, 3, 4, 4, 5, 6}},
  };
  for (const auto& row : past_16) {
    for (int precision = 0; precision <= 8; ++precision) {
      EXPECT_EQ(FractionDigitLimit(row.base, precision), row.limits[precision]) << precision << " " << row.base;
    }
  }
}

// Past base 16 the base is named by its number in every line that names it.
TEST(ConvertFromDecimal, BasesPast16NamedByTheirNumbers) {
  StringSink steps;
  EXPECT_EQ(ConvertFromDecimal(20, Decimal("1234.5"), 3, steps), "31E.A");
  EXPECT_EQ(Utf8Lines(steps), (std::vector<std::string>{
                                  "",
                                  "переводим число 1234.5 в систему счисления с основанием 20",
                                  "",
                                  "1) перевод целой части",
                                  "",
                                  "1234|  20",
                                  " ---------",
                                  "  14  |61|  20",
                                  "     ---------",
                                  "      1  |  3",
                                  "",
                                  "целая часть числа в системе счисления с основанием 20 равна: 31E",
                                  "",
                                  "2) перевод дробной части",
                                  "",
                                  " 0.500",
                                  "-------",
                                  "0.000|A",
                                  "",
                                  "число в системе счисления с основанием 20 равно: 31E.A",
                              }));
  const struct {
    int base;
    const char* value;
    const char* answer;
  } cases[] = {
      {17, "-99.3", "Ответ: -99.3 в десятичной системе = -5E.(51BF) в системе счисления с основанием 17"},
      {27, "728.5", "Ответ: 728.5 в десятичной системе = QQ.(D) в системе счисления с основанием 27"},
      {36, "0.1", "Ответ: 0.1 в десятичной системе = 0.3(L) в системе счисления с основанием 36"},
      {36, "46655.75", "Ответ: 46655.75 в десятичной системе = ZZZ.R в системе счисления с основанием 36"},
  };
  for (const auto& c : cases) {
    StringSink report;
    SolveToBase(c.base, Decimal(c.value), 3, report);
    EXPECT_EQ(Utf8Lines(report).back(), c.answer) << c.value << " in base " << c.base;
  }
}

// The ladder divides whole numbers of any size.
TEST(ConvertFromDecimal, IntegersBeyondSixtyFourBits) {
  // None of these magnitudes fits a signed 64-bit integer; the second is 2^63, one more than the
  // largest.
  const struct {
    int base;
    const char* decimal;
    const char* numeral;
  } cases[] = {{16, "99999999999999999999", "56BC75E2D630FFFFF"},
               {2, "-9223372036854775808", "-1000000000000000000000000000000000000000000000000000000000000000"},
               {8, "1e40", "165431237070327122277527347653020000000000000"}};
  for (const auto& c : cases) {
    StringSink steps;
    EXPECT_EQ(ConvertFromDecimal(c.base, Decimal(c.decimal), 3, steps), c.numeral) << c.decimal;
  }
}

}  // namespace

}  // namespace radix
