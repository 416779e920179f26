#include "core/unknown_digits.h"

#include <random>

#include <gtest/gtest.h>

#include "core/page_layout.h"
#include "core/text_sink.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

DigitExpression Parsed(int base, const std::string& text) {
  const DigitExpressionVerdict verdict = ParseDigitExpression(base, text);
  EXPECT_EQ(verdict.refusal, "") << text;
  return verdict.expression;
}

TEST(UnknownDigits, ExamPage) {
  StringSink page;
  const UnknownDigitsResult result = SolveUnknownDigits(Parsed(15, "123x5 + 1x233"), 14, false, page);
  EXPECT_EQ(Utf8Lines(page), (Lines{"выражение в системе счисления с основанием 15: 123x5 + 1x233",
                                    "x — неизвестная цифра от 0 до 14",
                                    "ищем наименьшее x, при котором значение выражения кратно 14",
                                    "",
                                    "раскладываем числа по степеням основания 15:",
                                    "123x5 = 1 * 15 ^ 4 + 2 * 15 ^ 3 + 3 * 15 ^ 2 + x * 15 ^ 1 + 5 * 15 ^ 0",
                                    "= 58055 + 15 * x",
                                    "1x233 = 1 * 15 ^ 4 + x * 15 ^ 3 + 2 * 15 ^ 2 + 3 * 15 ^ 1 + 3 * 15 ^ 0",
                                    "= 51123 + 3375 * x",
                                    "",
                                    "значение выражения:",
                                    "S = (58055 + 15 * x) + (51123 + 3375 * x) = 109178 + 3390 * x",
                                    "",
                                    "перебираем x от 0 до 14:",
                                    "x | значение | остаток от деления на 14",
                                    "--+----------+-------------------------",
                                    "0 |   109178 |                        6",
                                    "1 |   112568 |                        8",
                                    "2 |   115958 |                       10",
                                    "3 |   119348 |                       12",
                                    "4 |   122738 |                        0",
                                    "",
                                    "x = 4: значение 122738 кратно 14",
                                    "частное: 122738 / 14 = 8767",
                                    "",
                                    "Ответ: x = 4; (123x5 + 1x233) / 14 = 8767"}));
  EXPECT_TRUE(result.found);
  EXPECT_EQ(result.x, 4);
  EXPECT_FALSE(result.y);
  EXPECT_EQ(result.quotient, 8767);
}

// The lines after the heading that a case needs: the gathered value and the answer.
TEST(UnknownDigits, GatheredFormsAndAnswers) {
  const struct {
    int base;
    std::string expression;
    long long multiple;
    bool greatest;
    std::string gathered;
    std::string answer;
  } cases[] = {
      {15, "123x5 + 1x233", 14, true, "S = (58055 + 15 * x) + (51123 + 3375 * x) = 109178 + 3390 * x",
       "Ответ: x = 11; (123x5 + 1x233) / 14 = 10462"},
      // an unknown leading a numeral is never 0; x = 0 would give 1 + 1 = 2
      {2, "x1 + 1", 2, false, "S = (1 + 2 * x) + 1 = 2 + 2 * x", "Ответ: x = 1; (x1 + 1) / 2 = 2"},
      {10, "x0 - 99", 7, false, "S = (10 * x) - 99 = -99 + 10 * x", "Ответ: x = 5; (x0 - 99) / 7 = -7"},
      {16, "xy * 2", 100, false, "S = (16 * x + y) * 2 = 32 * x + 2 * y", "Ответ: x = 3, y = 2; (xy * 2) / 100 = 1"},
      {7, "1x * 1y + 3", 5, false, "S = (7 + x) * (7 + y) + 3", "Ответ: x = 0, y = 4; (1x * 1y + 3) / 5 = 16"},
      {3, "2x", 5, false, "S = 6 + x", "Ответ: такой цифры нет"},
      {36, "zx", 37, false, "S = 1260 + x", "Ответ: x = 35; Zx / 37 = 35"},
  };
  for (const auto& c : cases) {
    StringSink page;
    SolveUnknownDigits(Parsed(c.base, c.expression), c.multiple, c.greatest, page);
    const Lines lines = Utf8Lines(page);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.gathered), lines.end()) << c.expression;
    EXPECT_EQ(lines.back(), c.answer) << c.expression;
  }
}

TEST(UnknownDigits, RefusesWhatIsNoExpression) {
  const struct {
    int base;
    std::string text;
    std::string refusal;
  } cases[] = {
      {15, "", "в выражении нет ни одного числа"},
      {15, "123F5 + x", "«F» — не цифра системы счисления с основанием 15"},
      {15, "12 + 13", "в выражении нет неизвестной цифры x"},
      {15, "12y + 13", "в выражении нет неизвестной цифры x"},
      {15, "12x +", "после знака «+» нет числа"},
      {15, "+ 12x", "перед знаком «+» нет числа"},
      {15, "12x 13", "между числами нет знака действия"},
      {15, "12x / 3", "«/» — не цифра, не неизвестная и не знак действия"},
      {15, "12х", "в выражении есть знак не латинского алфавита (неизвестные — x и y)"},
      {36, "ZZZZZZZZZZZZZZZZZZZZ * x", "значение выражения может быть длиннее 30 десятичных цифр"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDigitExpression(c.base, c.text).refusal, c.refusal) << c.text;
  // an upper-case X is the unknown where it is no digit, and the digit 33 where it is
  EXPECT_EQ(Parsed(15, "1X").numerals[0].text, "1x");
  EXPECT_EQ(ParseDigitExpression(36, "1X").refusal, "в выражении нет неизвестной цифры x");
}

// The value of the expression with the digits put in, worked out from its text alone.
BigInt Brute(const std::string& text, int base) {
  BigInt sum = 0;
  BigInt product = 1;
  BigInt numeral = 0;
  bool negative = false;
  const auto close_term = [&] {
    product *= numeral;
    sum += negative ? -product : product;
    product = 1;
  };
  for (const char ch : text) {
    if (ch == ' ') continue;
    if (ch == '*') {
      product *= numeral;
    } else if (ch == '+' || ch == '-') {
      close_term();
      negative = ch == '-';
    } else {
      numeral = numeral * base + (ch <= '9' ? ch - '0' : ch - 'A' + 10);
      continue;
    }
    numeral = 0;
  }
  close_term();
  return sum;
}

std::string WithDigits(std::string text, int x, int y) {
  for (char& ch : text) {
    if (ch == 'x' || ch == 'y') ch = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[ch == 'x' ? x : y];
  }
  return text;
}

// Random expressions of one and two unknowns against trying every digit on the text.
TEST(UnknownDigits, RandomTasksAgreeWithTryingEveryDigit) {
  std::mt19937 random(34);
  const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int task = 0; task < 300; ++task) {
    const int base = std::uniform_int_distribution(5, 36)(random);
    const bool two = task % 3 == 0;
    std::string text;
    const int numerals = std::uniform_int_distribution(2, 3)(random);
    for (int n = 0; n < numerals; ++n) {
      if (n > 0)
        text += std::string(" ") + "+-*"[std::uniform_int_distribution(0, task % 4 == 0 ? 2 : 1)(random)] + " ";
      const int length = std::uniform_int_distribution(2, 5)(random);
      for (int i = 0; i < length; ++i) {
        const int pick = std::uniform_int_distribution(0, 5)(random);
        text += pick == 0 ? 'x' : (pick == 1 && two) ? 'y' : digits[std::uniform_int_distribution(0, base - 1)(random)];
      }
    }
    if (text.find('x') == std::string::npos) text = "x" + text;
    const DigitExpressionVerdict verdict = ParseDigitExpression(base, text);
    ASSERT_EQ(verdict.refusal, "") << text;
    const bool has_y = verdict.expression.has_y;
    const long long multiple = std::uniform_int_distribution(2, 60)(random);
    const bool greatest = task % 2 == 1;
    StringSink page;
    const UnknownDigitsResult result = SolveUnknownDigits(verdict.expression, multiple, greatest, page);
    for (const std::string& line : page.Lines()) EXPECT_LE(line.size(), kPageColumns) << line;
    // the first pair in the order of the tries whose value is a multiple
    const auto leads = [&](char unknown) {
      for (size_t i = 0; i < text.size(); ++i) {
        const bool starts = i == 0 || text[i - 1] == ' ';
        const bool longer = i + 1 < text.size() && text[i + 1] != ' ';
        if (text[i] == unknown && starts && longer) return true;
      }
      return false;
    };
    UnknownDigitsResult expected;
    for (int i = 0; i < base && !expected.found; ++i) {
      const int x = greatest ? base - 1 - i : i;
      if (x == 0 && leads('x')) continue;
      for (int j = 0; j < (has_y ? base : 1) && !expected.found; ++j) {
        const int y = greatest ? base - 1 - j : j;
        if (has_y && y == 0 && leads('y')) continue;
        const BigInt value = Brute(WithDigits(verdict.expression.numerals.empty() ? text : text, x, y), base);
        if (value % BigInt(multiple) == 0) {
          expected = {true, x, has_y ? std::optional<int>(y) : std::nullopt, value / BigInt(multiple)};
        }
      }
    }
    ASSERT_EQ(result.found, expected.found) << text << " / " << multiple;
    if (!expected.found) continue;
    EXPECT_EQ(result.x, expected.x) << text;
    EXPECT_EQ(result.y, expected.y) << text;
    EXPECT_EQ(result.quotient, expected.quotient) << text;
  }
}

}  // namespace

}  // namespace radix
