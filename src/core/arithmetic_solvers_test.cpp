#include "core/arithmetic_solvers.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/exact_values.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

// The match is on a whole line, so leading blanks and every digit count: a line that merely
// contains the wanted text is not found.
bool Holds(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Whether the lines hold run as consecutive lines.
bool HoldsRun(const Lines& lines, const Lines& run) {
  // std::search finds an empty run at once, at the start of a report that has lines. Such a check
  // would prove nothing, so a caller whose expected run may be empty has to skip it.
  return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

// The count is cut down to the number of lines there are, because stepping back past begin() is
// undefined. A report shorter than expected then comes back whole and fails the comparison as an
// ordinary difference. The result is a copy, so it may be taken from a temporary.
Lines Tail(const Lines& lines, size_t count) { return Lines(lines.end() - std::min(count, lines.size()), lines.end()); }

TEST(ArithmeticSolversTest, DirectReportsStartWithTheNumbersAsTyped) {
  StringSink sum;
  SolveAdditionDirect(10, {"1,5", "1.5", "-7", "-7"}, 3, sum);
  EXPECT_EQ(Utf8Lines(sum),
            (Lines{"даны числа: 1,5 и -7", "", "сложим числа:", "", "1.5 + (-7) = -(7 - 1.5)", "", "  7.0", "- 1.5",
                   "-----", "  5.5", "", "Ответ: 1.5 + (-7) = -5.5 в десятичной системе"}));
  StringSink product;
  SolveMultiplicationDirect(2, {"-10.1", "-10.1", "11", "11"}, 3, product);
  const Lines product_lines = Utf8Lines(product);
  ASSERT_GE(product_lines.size(), 7u);
  EXPECT_EQ(Lines(product_lines.begin(), product_lines.begin() + 7),
            (Lines{"даны числа: -10.1 и 11", "", "получим прямые коды чисел:", "", "[A] = 1.10.1", "[B] = 0.11", ""}));
}

// The head is taken by value and extended, so the caller's lines stay as they were, and nested
// calls build a report from left to right out of shared and special pieces.
Lines Joined(Lines head, const Lines& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The conversion of a whole decimal number n that the ladder takes in one row: to base 10, or to base 2 for n < 2.
Lines OneRowConversion(const std::string& n, const char* base_name) {
  return {"",
          "переводим число " + n + " в " + base_name + "ую систему счисления",
          "",
          "1) перевод целой части",
          "",
          n,
          "",
          std::string("целая часть ") + base_name + "ого числа равна: " + n,
          "",
          "2) перевод дробной части",
          "",
          " 0.000",
          "-------",
          "",
          std::string(base_name) + "ое число равно: " + n};
}

// Whole reports of the numerals as typed: in base 2 the product's codes come
// first, a division's digits follow the precision, and the answer states the
// numerals in normal form, a negative one after the sign in brackets.
TEST(ArithmeticSolversTest, DirectReports) {
  const Lines sign_and_count = {
      "получим знак результата:", "", "1 xor 0 = 1", "", "подсчитаем количество знаков дробной части результата:", ""};
  const struct {
    const char* what;
    DirectSolver solve;
    int base;
    TypedPair given;
    int precision;
    Lines report;
  } cases[] = {
      {"1011 + 110",
       SolveAdditionDirect,
       2,
       {"1011", "1011", "110", "110"},
       3,
       {"даны числа: 1011 и 110", "", "сложим числа:", "", "   1011", "+   110", "-------", "  10001", "",
        "Ответ: 1011 + 110 = 10001 в двоичной системе"}},
      {"-1a.8 + f.c",
       SolveAdditionDirect,
       16,
       {"-1a.8", "-1a.8", "f.c", "f.c"},
       3,
       {"даны числа: -1a.8 и f.c", "", "сложим числа:", "", "-1a.8 + f.c = -(1a.8 - f.c)", "", "  1a.8", "-  f.c",
        "------", "   A.C", "", "Ответ: -1a.8 + f.c = -A.C в шестнадцатеричной системе"}},
      // equal magnitudes of different signs: the sum is 0, unsigned
      {"3 + -3",
       SolveAdditionDirect,
       10,
       {"3", "3", "-3", "-3"},
       3,
       {"даны числа: 3 и -3", "", "сложим числа:", "", "3 + (-3) = 3 - 3", "", "  3", "- 3", "---", "  0", "",
        "Ответ: 3 + (-3) = 0 в десятичной системе"}},
      {"-10.1 * 11",
       SolveMultiplicationDirect,
       2,
       {"-10.1", "-10.1", "11", "11"},
       3,
       Joined(Joined({"даны числа: -10.1 и 11", "", "получим прямые коды чисел:", "", "[A] = 1.10.1", "[B] = 0.11", ""},
                     sign_and_count),
              {"1 + 0 = 1", "", "перемножим модули чисел:", "", "  101", "   11", "-----", "  101", " 101", "-----",
               " 1111", "", "окончательный результат равен: -111.1", "",
               "Ответ: -10.1 * 11 = -111.1 в двоичной системе"})},
      {"-11 * 10",
       SolveMultiplicationDirect,
       2,
       {"-11", "-11", "10", "10"},
       3,
       Joined(Joined({"даны числа: -11 и 10", "", "получим прямые коды чисел:", "", "[A] = 1.11", "[B] = 0.10", ""},
                     sign_and_count),
              {"0 + 0 = 0", "", "перемножим модули чисел:", "", "  11", "  10", "----", "   0", " 11", "----", " 110",
               "", "окончательный результат равен: -110", "", "Ответ: -11 * 10 = -110 в двоичной системе"})},
      {"-1a.8 * C",
       SolveMultiplicationDirect,
       16,
       {"-1a.8", "-1a.8", "C", "C"},
       3,
       Joined(Joined({"даны числа: -1a.8 и C", ""}, sign_and_count),
              {"1 + 0 = 1", "", "перемножим модули чисел:", "", " 1a8", "   C", "----", "13E0", "",
               "окончательный результат равен: -13E", "", "Ответ: -1a.8 * C = -13E в шестнадцатеричной системе"})},
      {"7 / 2",
       SolveDivisionDirect,
       10,
       {"7", "7", "2", "2"},
       3,
       {"даны числа: 7 и 2", "", "получим знак результата:", "", "0 xor 0 = 0", "", "поделим модули чисел:", "", "7|2",
        "6|---", "-|3.5", "10", "10", "--", " 0", "", "окончательный результат равен: 3.5", "",
        "Ответ: 7 / 2 = 3.5 в десятичной системе"}},
      {"0 / 5",
       SolveDivisionDirect,
       10,
       {"0", "0", "5", "5"},
       3,
       {"даны числа: 0 и 5", "", "получим знак результата:", "", "0 xor 0 = 0", "", "поделим модули чисел:", "", "0|5",
        " |-", " |0", "", "окончательный результат равен: 0", "", "Ответ: 0 / 5 = 0 в десятичной системе"}},
  };
  for (const auto& c : cases) {
    StringSink report;
    c.solve(c.base, c.given, c.precision, report);
    EXPECT_EQ(Utf8Lines(report), c.report) << c.what;
  }
}

// A quotient that ends is written whole; one that does not has the digits
// before its period and the period once, and at least precision digits.
TEST(ArithmeticSolversTest, DirectDivisionsDigitsFollowThePrecision) {
  const struct {
    int precision;
    int base;
    std::string a, b, signs, result;
  } cases[] = {
      {3, 10, "100", "7", "0 xor 0 = 0", "14.285714"},
      {3, 16, "1A.8", "-0.4", "0 xor 1 = 1", "-6A"},
      {3, 8, "-1", "3", "1 xor 0 = 1", "-0.252"},
      {0, 10, "100", "7", "0 xor 0 = 0", "14.285714"},
      {8, 10, "1", "3", "0 xor 0 = 0", "0.33333333"},
      {3, 10, "22", "7", "0 xor 0 = 0", "3.142857"},
      {3, 2, "1", "11", "0 xor 0 = 0", "0.01"},
      {3, 10, "12.5", "0.25", "0 xor 0 = 0", "50"},
      {3, 10, "1", "1024", "0 xor 0 = 0", "0.0009765625"},
  };
  for (const auto& c : cases) {
    StringSink report;
    SolveDivisionDirect(c.base, {c.a, c.a, c.b, c.b}, c.precision, report);
    const Lines lines = Utf8Lines(report);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[4], c.signs) << c.a << " / " << c.b;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "окончательный результат равен: " + c.result), lines.end());
  }
}

// After the result line a quotient that does not end gets its period; the
// answer states such a quotient in its periodic form, or cut short with three
// points when the period is too long.
TEST(ArithmeticSolversTest, DirectDivisionsEndWithThePeriodAndTheAnswer) {
  const struct {
    int base;
    std::string a, b;
    Lines ending;
  } cases[] = {
      {10,
       "100",
       "7",
       {"окончательный результат равен: 14.285714", "дробь периодическая: 100 / 7 = 14.(285714)", "",
        "Ответ: 100 / 7 = 14.(285714) в десятичной системе"}},
      {8,
       "-1",
       "3",
       {"окончательный результат равен: -0.252", "дробь периодическая: -1 / 3 = -0.(25)", "",
        "Ответ: -1 / 3 = -0.(25) в восьмеричной системе"}},
      {16,
       "1A.8",
       "-0.4",
       {"окончательный результат равен: -6A", "", "Ответ: 1A.8 / (-0.4) = -6A в шестнадцатеричной системе"}},
      {10,
       "0.10",
       "-0.050",
       {"окончательный результат равен: -2", "", "Ответ: 0.1 / (-0.05) = -2 в десятичной системе"}},
      {10,
       "1",
       "97",
       {"окончательный результат равен: 0.01030927", "дробь периодическая, период длиннее 60 цифр", "",
        "Ответ: 1 / 97 = 0.01030927... в десятичной системе (приближённо)"}},
  };
  for (const auto& c : cases) {
    StringSink report;
    SolveDivisionDirect(c.base, {c.a, c.a, c.b, c.b}, 3, report);
    EXPECT_EQ(Tail(Utf8Lines(report), c.ending.size()), c.ending) << c.a << " / " << c.b;
  }
}

// Whole reports: the conversions of the numbers that are not zero, the
// operation in the base, the result read back against the decimal one, and
// the answer in the base with the decimal operation after it.
TEST(ArithmeticSolversTest, ByWayOfDecimalReports) {
  const struct {
    const char* what;
    ByDecimalSolver solve;
    int base;
    Real x, y;
    int precision;
    Lines report;
  } cases[] = {
      {"3 + 2", SolveAdditionByDecimal, 2, 3, 2, 3,
       Joined(Joined(Joined({"даны числа: 3 и 2",
                             "",
                             "переводим число 3 в двоичную систему счисления",
                             "",
                             "1) перевод целой части",
                             "",
                             "3|2",
                             " ---",
                             "1|1",
                             "",
                             "целая часть двоичного числа равна: 11",
                             "",
                             "2) перевод дробной части",
                             "",
                             " 0.000",
                             "-------",
                             "",
                             "двоичное число равно: 11",
                             "",
                             "переводим число 2 в двоичную систему счисления",
                             "",
                             "1) перевод целой части",
                             "",
                             "2|2",
                             " ---",
                             "0|1",
                             "",
                             "целая часть двоичного числа равна: 10",
                             "",
                             "2) перевод дробной части",
                             "",
                             " 0.000",
                             "-------",
                             "",
                             "двоичное число равно: 10"},
                            {""}),
                     {"сложим числа:", "", "   11", "+  10", "-----", "  101", "", "",
                      "переводим число в десятичную систему счисления", "", "X = 2 ^ 2 + 2 ^ 0 = 4 + 1 = 5", ""}),
              {"сравним полученный результат с ожидаемым:", "", "3 + 2 = 5", "5 = 5", "",
               "Ответ: 11 + 10 = 101 в двоичной системе (3 + 2 = 5)"})},
      // a zero is the numeral 0 without conversion steps
      {"0 + 0",
       SolveAdditionByDecimal,
       8,
       0,
       0,
       3,
       {"даны числа: 0 и 0",
        "",
        "сложим числа:",
        "",
        "  0",
        "+ 0",
        "---",
        "  0",
        "",
        "",
        "переводим число в десятичную систему счисления",
        "",
        "X = 0",
        "",
        "сравним полученный результат с ожидаемым:",
        "",
        "0 + 0 = 0",
        "0 = 0",
        "",
        "Ответ: 0 + 0 = 0 в восьмеричной системе (0 + 0 = 0)"}},
      {"2.5 * 0",
       SolveMultiplicationByDecimal,
       10,
       Decimal("2.5"),
       0,
       3,
       {"даны числа: 2.5 и 0",
        "",
        "переводим число 2.5 в десятичную систему счисления",
        "",
        "1) перевод целой части",
        "",
        "2",
        "",
        "целая часть десятичного числа равна: 2",
        "",
        "2) перевод дробной части",
        "",
        " 0.500",
        "-------",
        "0.000|5",
        "",
        "десятичное число равно: 2.5",
        "",
        "получим знак результата:",
        "",
        "0 xor 0 = 0",
        "",
        "подсчитаем количество знаков дробной части результата:",
        "",
        "1 + 0 = 1",
        "",
        "перемножим модули чисел:",
        "",
        " 25",
        "  0",
        "---",
        "  0",
        "",
        "окончательный результат равен: 0",
        "",
        "переводим число в десятичную систему счисления",
        "",
        "X = 0",
        "",
        "сравним полученный результат с ожидаемым:",
        "",
        "2.5 * 0 = 0",
        "0 = 0",
        "",
        "Ответ: 2.5 * 0 = 0 в десятичной системе (2.5 * 0 = 0)"}},
      // 0.1 cut short in base 2 makes the product 0.9375, not 1: the
      // comparison lines show it, but the multiplication in the base is right;
      // the answer is approximate for the factor cut short
      {"0.1 * 10",
       SolveMultiplicationByDecimal,
       2,
       Decimal("0.1"),
       10,
       1,
       {"даны числа: 0.1 и 10",
        "",
        "переводим число 0.1 в двоичную систему счисления",
        "",
        "1) перевод целой части",
        "",
        "0",
        "",
        "целая часть двоичного числа равна: 0",
        "",
        "2) перевод дробной части",
        "",
        "считаем с точностью до 1 знака после точки",
        " 0.1",
        "-----",
        "0.2|0",
        "0.4|0",
        "0.8|0",
        "0.6|1",
        "0.2|1",
        "0.4|0",
        "",
        "двоичное число равно: 0.00011",
        "",
        "переводим число 10 в двоичную систему счисления",
        "",
        "1) перевод целой части",
        "",
        "10| 2",
        " -----",
        " 0 |5| 2",
        "   -----",
        "   1 | 2| 2",
        "     -----",
        "     0 | 1",
        "",
        "целая часть двоичного числа равна: 1010",
        "",
        "2) перевод дробной части",
        "",
        " 0.0",
        "-----",
        "",
        "двоичное число равно: 1010",
        "",
        "получим прямые коды чисел:",
        "",
        "[A] = 0.0.00011",
        "[B] = 0.1010",
        "",
        "получим знак результата:",
        "",
        "0 xor 0 = 0",
        "",
        "подсчитаем количество знаков дробной части результата:",
        "",
        "5 + 0 = 5",
        "",
        "перемножим модули чисел:",
        "",
        "    000011",
        "      1010",
        "----------",
        "         0",
        "   000011",
        "----------",
        "       110",
        " 000011",
        "----------",
        "     11110",
        "",
        "окончательный результат равен: 0.1111",
        "",
        "переводим число в десятичную систему счисления",
        "",
        "X = 2 ^ -1 + 2 ^ -2 + 2 ^ -3 + 2 ^ -4 = 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375",
        "",
        "сравним полученный результат с ожидаемым:",
        "",
        "0.09375 * 10 = 0.9375",
        "0.9375 = 0.9375",
        "результат отличается от 1 примерно на 0.1:",
        "число 0.1 переведено в двоичную систему приближённо",
        "",
        "Ответ: 0.00011 * 1010 = 0.1111 в двоичной системе (приближённо) (0.1 * 10 = 1)"}},
      {"7 / 2", SolveDivisionByDecimal, 10, 7, 2, 3,
       Joined(
           Joined(Joined({"даны числа: 7 и 2"}, OneRowConversion("7", "десятичн")), OneRowConversion("2", "десятичн")),
           {"",
            "получим знак результата:",
            "",
            "0 xor 0 = 0",
            "",
            "поделим модули чисел:",
            "",
            "7|2",
            "6|---",
            "-|3.5",
            "10",
            "10",
            "--",
            " 0",
            "",
            "окончательный результат равен: 3.5",
            "",
            "переводим число в десятичную систему счисления",
            "",
            "X = 3 * 10 ^ 0 + 5 * 10 ^ -1 = 3 + 0.5 = 3.5",
            "",
            "сравним полученный результат с ожидаемым:",
            "",
            "7 / 2 = 3.5",
            "3.5 = 3.5",
            "",
            "Ответ: 7 / 2 = 3.5 в десятичной системе (7 / 2 = 3.5)"})},
  };
  for (const auto& c : cases) {
    StringSink report;
    StringSink scratch;
    EXPECT_NE(c.solve(c.base, c.x, c.y, c.precision, report, scratch).check, CheckResult::kMismatch) << c.what;
    EXPECT_EQ(Utf8Lines(report), c.report) << c.what;
  }
}

// How reports by way of decimal end: the comparison lines, where results cut
// short in the base show the difference without failing, then the answer. A
// quotient that does not end is followed by its period.
TEST(ArithmeticSolversTest, ByWayOfDecimalEndings) {
  const struct {
    const char* what;
    ByDecimalSolver solve;
    int base;
    Real x, y;
    int precision;
    Lines result;  // from the result line on; none for the addition
    Lines ending;
  } cases[] = {
      {"0.7 + 0.7 in base 11",
       SolveAdditionByDecimal,
       11,
       Decimal("0.7"),
       Decimal("0.7"),
       3,
       {},
       {"0.699... (приближённо) + 0.699... (приближённо) = 1.398... (приближённо)",
        "1.398... (приближённо) = 1.398... (приближённо)", "результат отличается от 1.4 примерно на 0.001:",
        "числа 0.7 и 0.7 переведены в одиннадцатеричную систему "
        "приближённо",
        "", "Ответ: 0.777 + 0.777 = 1.443 в одиннадцатеричной системе (приближённо) (0.7 + 0.7 = 1.4)"}},
      {"5 + -3",
       SolveAdditionByDecimal,
       2,
       5,
       -3,
       3,
       {},
       {"5 + (-3) = 2", "2 = 2", "", "Ответ: 101 + (-11) = 10 в двоичной системе (5 + (-3) = 2)"}},
      {"-2.5 * -0.5",
       SolveMultiplicationByDecimal,
       2,
       Decimal("-2.5"),
       Decimal("-0.5"),
       3,
       {"окончательный результат равен: 1.01", ""},
       {"-2.5 * (-0.5) = 1.25", "1.25 = 1.25", "",
        "Ответ: -10.1 * (-0.1) = 1.01 в двоичной системе (-2.5 * (-0.5) = 1.25)"}},
      {"0 / -5",
       SolveDivisionByDecimal,
       2,
       0,
       -5,
       3,
       {"окончательный результат равен: 0", ""},
       {"X = 0", "", "сравним полученный результат с ожидаемым:", "", "0 / (-5) = 0", "0 = 0", "",
        "Ответ: 0 / (-101) = 0 в двоичной системе (0 / (-5) = 0)"}},
      // the quotient's period found is the result, whatever the precision
      {"12 / 27 at precision 0",
       SolveDivisionByDecimal,
       10,
       12,
       27,
       0,
       {"окончательный результат равен: 0.4", "дробь периодическая: 12 / 27 = 0.(4)"},
       {"12 / 27 = 0.(4)", "0.(4) = 0.(4)", "", "Ответ: 12 / 27 = 0.(4) в десятичной системе (12 / 27 = 0.(4))"}},
      {"1 / 3 in base 2",
       SolveDivisionByDecimal,
       2,
       1,
       3,
       3,
       {"окончательный результат равен: 0.010101010101010101", "дробь периодическая: 1 / 11 = 0.(01)"},
       {"1 / 3 = 0.(3)", "0.(3) = 0.(3)", "", "Ответ: 1 / 11 = 0.(01) в двоичной системе (1 / 3 = 0.(3))"}},
      // the divisor 0.1 cut short: its exact quotient ends in a period, and the answer is approximate
      {"1 / 0.1 in base 2 at precision 1",
       SolveDivisionByDecimal,
       2,
       1,
       Decimal("0.1"),
       1,
       {"окончательный результат равен: 1010.10101", "дробь периодическая: 1 / 0.00011 = 1010.(10)"},
       {"1 / 0.09375 = 10.(6)", "10.(6) = 10.(6)",
        "результат отличается от 10 примерно на 0.7:", "число 0.1 переведено в двоичную систему приближённо", "",
        "Ответ: 1 / 0.00011 = 1010.(10) в двоичной системе (приближённо) (1 / 0.1 = 10)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StringSink report;
    StringSink scratch;
    EXPECT_NE(c.solve(c.base, c.x, c.y, c.precision, report, scratch).check, CheckResult::kMismatch);
    const Lines lines = Utf8Lines(report);
    EXPECT_EQ(Tail(lines, c.ending.size()), c.ending);
    if (!c.result.empty()) {
      EXPECT_TRUE(HoldsRun(lines, c.result));
    }
  }
}

TEST(ArithmeticSolversTest, ByWayOfDecimalChecksAndKeepsTheQuietStepsApart) {
  StringSink report;
  StringSink scratch;
  EXPECT_EQ(SolveAdditionByDecimal(2, Decimal("3"), Decimal("0"), 3, report, scratch).check, CheckResult::kAgrees);
  const Lines lines = Utf8Lines(report);
  EXPECT_EQ(lines.front(), "даны числа: 3 и 0");
  EXPECT_EQ(Tail(lines, 3), (Lines{"3 = 3", "", "Ответ: 11 + 0 = 11 в двоичной системе (3 + 0 = 3)"}));
  EXPECT_TRUE(scratch.Lines().empty());

  // The quotient is converted once more, into the scratch lines only.
  StringSink quotient_report;
  StringSink quotient_scratch;
  EXPECT_EQ(SolveDivisionByDecimal(10, Decimal("7"), Decimal("2"), 3, quotient_report, quotient_scratch).check,
            CheckResult::kAgrees);
  const Lines quiet = Utf8Lines(quotient_scratch);
  EXPECT_EQ(std::count(quiet.begin(), quiet.end(), "десятичное число равно: 3.5"), 1);
  EXPECT_EQ(Tail(Utf8Lines(quotient_report), 3),
            (Lines{"3.5 = 3.5", "", "Ответ: 7 / 2 = 3.5 в десятичной системе (7 / 2 = 3.5)"}));
}

TEST(ArithmeticSolversTest, CodeDivisionDirectReports) {
  const struct {
    TypedPair given;
    int precision;
    Lines report;
  } cases[] = {
      {{"-0.011", "-0.011", "0.1", "0.1"},
       3,
       {"даны числа: -0.011 и 0.1",
        "",
        "получим прямые коды чисел:",
        "",
        "[A] = 1.0.011",
        "[B] = 0.0.1",
        "",
        "получим знак результата:",
        "",
        "1 xor 0 = 1",
        "",
        "выровняем разряды:",
        "",
        "[A] = 0.0.011",
        "[B] = 0.0.100",
        "",
        "получим прямой и дополнительный коды делителя",
        "",
        "[B]пк = 0.0.100",
        "[B]дк = 1.1.100",
        "",
        "  0.0.110",
        "+ 1.1.100",
        "---------",
        "  0.0.010",
        "",
        "   0.0.100",
        " + 1.1.100",
        " ---------",
        "   0.0.000",
        "",
        "",
        "окончательный результат равен: -0.11",
        "",
        "Ответ: -0.011 / 0.1 = -0.11 в двоичной системе"}},
      // with no places the rows go on until the period has been seen whole
      {{"0.1", "0.1", "0.11", "0.11"},
       0,
       {"даны числа: 0.1 и 0.11",
        "",
        "получим прямые коды чисел:",
        "",
        "[A] = 0.0.1",
        "[B] = 0.0.11",
        "",
        "получим знак результата:",
        "",
        "0 xor 0 = 0",
        "",
        "выровняем разряды:",
        "",
        "[A] = 0.0.10",
        "[B] = 0.0.11",
        "",
        "получим прямой и дополнительный коды делителя",
        "",
        "[B]пк = 0.0.11",
        "[B]дк = 1.1.01",
        "",
        "  0.1.00",
        "+ 1.1.01",
        "--------",
        "  0.0.01",
        "",
        "   0.0.10",
        " + 1.1.01",
        " --------",
        "   1.1.11",
        "",
        "    1.1.10",
        "  + 0.0.11",
        "  --------",
        "    0.0.01",
        "",
        "",
        "окончательный результат равен: 0.101",
        "дробь периодическая: 0.1 / 0.11 = 0.(10)",
        "",
        "Ответ: 0.1 / 0.11 = 0.(10) в двоичной системе"}},
  };
  for (const auto& c : cases) {
    StringSink report;
    StringSink scratch;
    SolveCodeDivisionDirect(c.given, c.precision, report, scratch);
    EXPECT_EQ(Utf8Lines(report), c.report) << c.given.a;
  }
}

// A digit for each row block, until the quotient ends or its period has been
// seen whole with the precision's digits, or the digit limit of a period too
// long; the result line in normal form, then the answer.
TEST(ArithmeticSolversTest, CodeDivisionDirectDigits) {
  const struct {
    std::string a, b, signs;
    long blocks;
    std::string result;
    std::string answer;
  } cases[] = {
      // 2 / 3: the remainder after the first digit comes again after the third
      {"0.1", "-0.11", "0 xor 1 = 1", 3, "-0.101", "Ответ: 0.1 / (-0.11) = -0.(10) в двоичной системе"},
      {"-0.1", "-1", "1 xor 1 = 0", 1, "0.1", "Ответ: -0.1 / (-1) = 0.1 в двоичной системе"},
      // 1 / 1011 (1 / 11): a period of 10 digits, seen whole
      {"1", "1011", "0 xor 0 = 0", 10, "0.0001011101", "Ответ: 1 / 1011 = 0.(0001011101) в двоичной системе"},
      // 1 / 1000011 (1 / 67): a period of 66 digits stops at the limit of 18
      {"1", "1000011", "0 xor 0 = 0", 18, "0.000000111101001",
       "Ответ: 1 / 1000011 = 0.000000111101001... в двоичной системе (приближённо)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    StringSink report;
    StringSink scratch;
    SolveCodeDivisionDirect({c.a, c.a, c.b, c.b}, 3, report, scratch);
    const Lines lines = Utf8Lines(report);
    EXPECT_TRUE(Holds(lines, c.signs));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find('+') != std::string::npos; }),
              c.blocks);
    EXPECT_TRUE(Holds(lines, "окончательный результат равен: " + c.result));
    EXPECT_EQ(lines.back(), c.answer);
  }
}

// Numerals typed without a digit before or after the point must still give codes of equal length:
// .1 and 1. become 0.0.1 and 0.1.0, where the first place is the sign and the second the whole
// digit. Digits that did not line up would spoil every later sum.
TEST(ArithmeticSolversTest, CodeDivisionAlignsTheMagnitudesInTheFrameOfTheCodes) {
  const struct {
    std::string a, b, aligned_a, aligned_b, result;
  } cases[] = {
      {".0", ".11", "[A] = 0.0.00", "[B] = 0.0.11", "0"},  // 18 digits 0
      {".1", "1.", "[A] = 0.0.1", "[B] = 0.1.0", "0.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    StringSink report;
    StringSink scratch;
    SolveCodeDivisionDirect({c.a, c.a, c.b, c.b}, 3, report, scratch);
    const Lines lines = Utf8Lines(report);
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[13], c.aligned_a);
    EXPECT_EQ(lines[14], c.aligned_b);
    EXPECT_TRUE(Holds(lines, "окончательный результат равен: " + c.result));
  }
}

// A dividend not smaller in magnitude than the divisor: the divisor is
// multiplied by the least power of two that makes it larger, and the quotient
// multiplied back; every quotient that ends is exact.
TEST(ArithmeticSolversTest, CodeDivisionScalesByAPowerOfTwo) {
  const struct {
    bool direct;
    std::string a, b;
    Lines scaling;     // the lines after the given numbers
    std::string back;  // the quotient multiplied back
    std::string answer;
  } cases[] = {
      {false,
       "6",
       "3",
       {"так как число 6 по модулю не меньше числа 3, то применим", "масштабирующий коэффициент 2 ^ 2", "",
        "получим числа: 6 и 12", ""},
       "0.1 * 2 ^ 2 = 10",
       "Ответ: 110 / 11 = 10 в двоичной системе (6 / 3 = 2)"},
      {false,
       "9",
       "2",
       {"так как число 9 по модулю не меньше числа 2, то применим", "масштабирующий коэффициент 2 ^ 3"},
       "0.1001 * 2 ^ 3 = 100.1",
       "Ответ: 1001 / 10 = 100.1 в двоичной системе (9 / 2 = 4.5)"},
      {false,
       "-7",
       "0.5",
       {"так как число -7 по модулю не меньше числа 0.5, то применим", "масштабирующий коэффициент 2 ^ 4"},
       "-0.111 * 2 ^ 4 = -1110",
       "Ответ: -111 / 0.1 = -1110 в двоичной системе (-7 / 0.5 = -14)"},
      {false,
       "3",
       "3",
       {"так как число 3 по модулю не меньше числа 3, то применим", "масштабирующий коэффициент 2 ^ 1"},
       "0.1 * 2 ^ 1 = 1",
       "Ответ: 11 / 11 = 1 в двоичной системе (3 / 3 = 1)"},
      {false,
       "1",
       "1",
       {"так как число 1 по модулю не меньше числа 1, то применим", "масштабирующий коэффициент 2 ^ 1"},
       "0.1 * 2 ^ 1 = 1",
       "Ответ: 1 / 1 = 1 в двоичной системе (1 / 1 = 1)"},
      {false,
       "12",
       "0.75",
       {"так как число 12 по модулю не меньше числа 0.75, то применим", "масштабирующий коэффициент 2 ^ 5"},
       "0.1 * 2 ^ 5 = 10000",
       "Ответ: 1100 / 0.11 = 10000 в двоичной системе (12 / 0.75 = 16)"},
      {false,
       "5",
       "2",
       {"так как число 5 по модулю не меньше числа 2, то применим", "масштабирующий коэффициент 2 ^ 2"},
       "0.101 * 2 ^ 2 = 10.1",
       "Ответ: 101 / 10 = 10.1 в двоичной системе (5 / 2 = 2.5)"},
      {false, "1", "3", {}, "", "Ответ: 1 / 11 = 0.(01) в двоичной системе (1 / 3 = 0.(3))"},
      // a periodic quotient is multiplied back in its periodic form
      {false,
       "5",
       "3",
       {"так как число 5 по модулю не меньше числа 3, то применим", "масштабирующий коэффициент 2 ^ 1"},
       "0.1(10) * 2 ^ 1 = 1.(10)",
       "Ответ: 101 / 11 = 1.(10) в двоичной системе (5 / 3 = 1.(6))"},
      {true,
       "0.1",
       "0.1",
       {"так как число 0.1 по модулю не меньше числа 0.1, то применим", "масштабирующий коэффициент 2 ^ 1", "",
        "получим числа: 0.1 и 1", ""},
       "0.1 * 2 ^ 1 = 1",
       "Ответ: 0.1 / 0.1 = 1 в двоичной системе"},
      {true, "-110", "0.11", {"так как число 110 по модулю не меньше числа 0.11, то применим"}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    StringSink report;
    StringSink scratch;
    if (c.direct) {
      SolveCodeDivisionDirect({c.a, c.a, c.b, c.b}, 3, report, scratch);
    } else {
      EXPECT_EQ(SolveCodeDivisionByDecimal(Decimal(c.a), Decimal(c.b), 3, report, scratch).check, CheckResult::kAgrees);
    }
    const Lines lines = Utf8Lines(report);
    if (c.answer.empty()) {
      EXPECT_FALSE(HoldsRun(lines, c.scaling));
      continue;
    }
    ASSERT_GE(lines.size(), c.scaling.size() + 1);
    EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 1 + c.scaling.size()), c.scaling);
    if (!c.back.empty()) {
      EXPECT_TRUE(Holds(lines, c.back));
    }
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find(" * 2 ^ ") != std::string::npos; }),
              c.back.empty() ? 0 : 1);
    EXPECT_EQ(lines.back(), c.answer);
  }
}

// By way of decimal the check compares the quotient with the exact quotient of
// the numerals divided; a divisor whose conversion was cut is told (0.8 is
// 0.110011001100110011, the divisor 0.000110011001100110011).
TEST(ArithmeticSolversTest, CodeDivisionByWayOfDecimalChecksTheNumeralsDivided) {
  StringSink report;
  StringSink scratch;
  EXPECT_EQ(SolveCodeDivisionByDecimal(Decimal("0.5"), Decimal("0.1"), 3, report, scratch).check, CheckResult::kAgrees);
  const Lines lines = Utf8Lines(report);
  EXPECT_TRUE(HoldsRun(lines, {"так как число 0.5 по модулю не меньше числа 0.1, то применим",
                               "масштабирующий коэффициент 2 ^ 3", "", "получим числа: 0.5 и 0.8", ""}));
  EXPECT_EQ(Tail(lines, 6),
            (Lines{"0.5 / 0.099999904632568359375 = 5.0(000047683761295090956774670386)",
                   "5.0(000047683761295090956774670386) = 5.0(000047683761295090956774670386)",
                   "результат отличается от 5 примерно на 0.000005:",
                   "число 0.8 переведено в двоичную систему приближённо", "",
                   "Ответ: 0.1 / 0.000110011001100110011 = 101.(00000000000000000101) в двоичной системе (приближённо) "
                   "(0.5 / 0.1 = 5)"}));
}

TEST(ArithmeticSolversTest, CodeDivisionKeepsTheRemaindersValuesInTheScratchLines) {
  const TypedPair given{"-0.011", "-0.011", "0.1", "0.1"};
  StringSink report;
  StringSink scratch;
  SolveCodeDivisionDirect(given, 3, report, scratch);
  EXPECT_TRUE(Holds(Utf8Lines(report), "окончательный результат равен: -0.11"));
  EXPECT_FALSE(scratch.Lines().empty());
}

}  // namespace

}  // namespace radix
