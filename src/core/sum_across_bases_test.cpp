#include "core/sum_across_bases.h"

#include <gtest/gtest.h>

#include "core/convert_to_decimal.h"
#include "core/page_layout.h"
#include "core/text_sink.h"
#include "testing/exact_values.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

// The lines the conversion of each number to decimal writes on the page.
Lines ConversionLines(const std::vector<NumberInBase>& numbers) {
  StringSink page;
  ConvertNumbersToDecimal(numbers, 3, page);
  return Utf8Lines(page);
}

// The exam's task: 10111101 (2) + 1101 (8) + 111 (16) in decimal.
TEST(SolveSumAcrossBases, TheExamsSumInDecimal) {
  const std::vector<NumberInBase> numbers = {{2, "10111101"}, {8, "1101"}, {16, "111"}};
  StringSink page;
  const SumAcrossBases result = SolveSumAcrossBases(numbers, std::nullopt, 3, page);
  EXPECT_EQ(result.sum, 1039);
  EXPECT_EQ(result.numeral, std::nullopt);
  Lines expected = {"даны числа: 10111101 (2), 1101 (8) и 111 (16)"};
  for (const std::string& line : ConversionLines(numbers)) expected.push_back(line);
  for (const char* line : {"", "складываем числа в десятичной системе счисления", "", "189 + 577 + 273 = 1039", "",
                           "Ответ: 10111101 (2) + 1101 (8) + 111 (16) = 1039 в десятичной системе"}) {
    expected.push_back(line);
  }
  EXPECT_EQ(Utf8Lines(page), expected);
}

// Sums checked against exact arithmetic: the sums, their decimal forms and
// their numerals in the base were made once with python3's fractions module.
TEST(SolveSumAcrossBases, SumsAndTheirNumeralsInTheBase) {
  const struct {
    std::vector<NumberInBase> numbers;
    int base;
    Real sum;
    std::string numeral;
    bool exact;
    std::string answer;  // UTF-8
  } cases[] = {
      {{{2, "10111101"}, {8, "1101"}, {16, "111"}},
       2,
       1039,
       "10000001111",
       true,
       "Ответ: 10111101 (2) + 1101 (8) + 111 (16) = 1039 в десятичной системе = 10000001111 в двоичной системе"},
      {{{16, "ff"}, {2, "-101"}},
       16,
       250,
       "FA",
       true,
       "Ответ: FF (16) - 101 (2) = 250 в десятичной системе = FA в шестнадцатеричной системе"},
      {{{3, "0.1"}, {3, "0.2"}},
       2,
       1,
       "1",
       true,
       "Ответ: 0.1 (3) + 0.2 (3) = 1 в десятичной системе = 1 в двоичной системе"},
      {{{2, "0.1"}, {10, "0.1"}},
       2,
       Decimal("0.6"),
       "0.(1001)",
       true,
       "Ответ: 0.1 (2) + 0.1 (10) = 0.6 в десятичной системе = 0.(1001) в двоичной системе"},
      {{{7, "-66"}, {7, "66"}},
       5,
       0,
       "0",
       true,
       "Ответ: -66 (7) + 66 (7) = 0 в десятичной системе = 0 в пятеричной системе"},
      {{{5, "1234"}, {12, "ab"}, {9, "80"}, {4, "3.2"}, {6, "-5.3"}},
       8,
       395,
       "613",
       true,
       "Ответ: 1234 (5) + AB (12) + 80 (9) + 3.2 (4) - 5.3 (6) = 395 в десятичной системе = 613 в восьмеричной "
       "системе"},
      {{{2, "-1"}, {2, "-10"}},
       2,
       -3,
       "-11",
       true,
       "Ответ: -1 (2) - 10 (2) = -3 в десятичной системе = -11 в двоичной системе"},
      {{{2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"}, {9, "8"}, {10, "9"}, {11, "a"}},
       3,
       55,
       "2001",
       true,
       "Ответ: 1 (2) + 2 (3) + 3 (4) + 4 (5) + 5 (6) + 6 (7) + 7 (8) + 8 (9) + 9 (10) + A (11) = 55 в десятичной "
       "системе = 2001 в троичной системе"},
      {{{13, "c.c"}, {15, "e.e"}},
       14,
       Real(5432, 195),
       "1D.(BD)",
       true,
       "Ответ: C.C (13) + E.E (15) = 27.8(564102) в десятичной системе = 1D.(BD) в четырнадцатеричной системе"},
      // 1/243 has a period of 162 binary digits: cut at the precision's 18 places
      {{{3, "0.00001"}},
       2,
       Real(1, 243),
       "0.00000001000011011",
       false,
       "Ответ: 0.00001 (3) = 0.(004115226337448559670781893) в десятичной системе = 0.00000001000011011... в двоичной "
       "системе (приближённо)"},
  };
  for (const auto& c : cases) {
    StringSink page;
    const SumAcrossBases result = SolveSumAcrossBases(c.numbers, c.base, 3, page);
    EXPECT_EQ(result.sum, c.sum) << c.answer;
    EXPECT_EQ(result.numeral, c.numeral) << c.answer;
    EXPECT_EQ(result.exact, c.exact) << c.answer;
    EXPECT_EQ(Utf8Lines(page).back(), c.answer);
  }
}

// Ten long numbers: the given line and the sum are broken to the page's width.
TEST(SolveSumAcrossBases, LongSumsStayWithinThePage) {
  const std::vector<NumberInBase> numbers(10, {16, "-" + std::string(15, 'F')});
  StringSink page;
  const SumAcrossBases result = SolveSumAcrossBases(numbers, std::nullopt, 3, page);
  EXPECT_EQ(result.sum, Real(BigInt("-11529215046068469750")));
  const Lines lines = Utf8Lines(page);
  for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_LE(page.Lines()[i].size(), kPageColumns) << lines[i];
  const std::string term = "- 1152921504606846975";
  EXPECT_EQ(Lines(lines.end() - 6, lines.end() - 2),
            (Lines{"-1152921504606846975 " + term + " " + term, term + " " + term + " " + term,
                   term + " " + term + " " + term, term + " = -11529215046068469750"}));
}

}  // namespace

}  // namespace radix
