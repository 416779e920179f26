#include "core/digit_counts.h"

#include <random>

#include <gtest/gtest.h>

#include "core/page_layout.h"
#include "core/text_sink.h"
#include "testing/power_records.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

PowerSum Parsed(int base, const std::string& text) {
  const PowerSumVerdict verdict = ParsePowerSum(base, text);
  EXPECT_EQ(verdict.refusal, "") << text;
  return verdict.sum;
}

TEST(DigitCounts, ExamPage) {
  StringSink page;
  const DigitCountResult result = SolveDigitCount(Parsed(2, "4^2014 + 2^2015 - 8"), {CountedKind::kDigit, 1}, page);
  EXPECT_EQ(
      Utf8Lines(page),
      (Lines{"значение выражения записано в системе счисления с основанием 2:", "4 ^ 2014 + 2 ^ 2015 - 8",
             "считаем единицы", "",
             "записываем слагаемые через степени основания 2:", "4 ^ 2014 = (2 ^ 2) ^ 2014 = 2 ^ 4028", "2 ^ 2015",
             "8 = 2 ^ 3", "", "по убыванию степеней:", "X = 2 ^ 4028 + 2 ^ 2015 - 2 ^ 3", "",
             "группы слагаемых, записи которых не перекрываются:", "2 ^ 4028 = 1 единица, за ней 4028 нулей",
             "2 ^ 2015 - 2 ^ 3 = 2012 единиц, за ними 3 нуля", "", "единиц: 1 + 2012 = 2013", "", "Ответ: 2013"}));
  EXPECT_EQ(result.count, 2013);
}

// The group lines and the answers of the forms the tasks ask, each count
// checked against the exact value too.
TEST(DigitCounts, GroupsAndCounts) {
  const struct {
    int base;
    std::string expression;
    DigitQuery query;
    std::string group;
    long long count;
  } cases[] = {
      {7,
       "6*2401^1525 - 15",
       {CountedKind::kDigit, 6},
       "6 * 7 ^ 6100 - 15 = 1 цифра 5, за ней 6098 цифр 6, за ними 1 цифра 4,",
       6099},
      {3,
       "9^8 + 3^5 - 3^2 - 2*3^9 + 40",
       {CountedKind::kZeros, 0},
       "3 ^ 16 - 2 * 3 ^ 9 = 6 цифр 2, за ними 1 единица, за ней 9 нулей",
       5},
      {5, "25^3 + 12^2 - 5", {CountedKind::kAbove, 2}, "5 ^ 6 = 1 единица, за ней 6 нулей", 1},
      // terms at one place are added up, and a sum the base divides moves up a place
      {2, "2^10 + 2^10 - 1", {CountedKind::kNonzero, 0}, "2 ^ 11 - 1 = 11 единиц", 11},
      {9, "3^100 - 1", {CountedKind::kDigit, 8}, "9 ^ 50 - 1 = 50 цифр 8", 50},
      {49, "7^20 + 49^3 - 7", {CountedKind::kDigit, 48}, "49 ^ 3 - 7 = 2 цифры (48), за ними 1 цифра (42)", 2},
      {100, "10^7 - 1", {CountedKind::kAbove, 50}, "10 * 100 ^ 3 - 1 = 1 цифра (9), за ней 3 цифры (99)", 3},
      {16, "8^500 - 2^3", {CountedKind::kDigit, 15}, "16 ^ 375 - 8 = 374 цифры F, за ними 1 цифра 8", 374},
  };
  for (const auto& c : cases) {
    const PowerSum sum = Parsed(c.base, c.expression);
    StringSink page;
    const DigitCountResult result = SolveDigitCount(sum, c.query, page);
    const Lines lines = Utf8Lines(page);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.group), lines.end()) << c.expression;
    EXPECT_EQ(result.count, c.count) << c.expression;
    EXPECT_EQ(ExactCount(sum, c.query), c.count) << c.expression;
    EXPECT_EQ(lines.back(), "Ответ: " + std::to_string(c.count));
  }
}

TEST(DigitCounts, RefusesWhatCannotBeCounted) {
  const struct {
    int base;
    std::string text;
    std::string refusal;
  } cases[] = {
      {2, "", "выражение пусто"},
      {2, "2^3 2^4", "ожидается знак «+» или «-», а стоит «2»"},
      {2, "2^", "после знака «^» ожидается показатель, а стоит конец выражения"},
      {2, "2^100001", "показатель 100001 больше 100000"},
      {2, "1^5", "основание степени 1 должно быть от 2 до 10^18"},
      {2, "0*2^5", "множитель равен 0"},
      {2, "2^3 - 2^4", "значение выражения не больше 0"},
      {2, "2^5 - 32", "значение выражения не больше 0"},
      {2, "3^1000", "слагаемое не степень основания 2, и его запись длиннее 100 цифр"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParsePowerSum(c.base, c.text).refusal, c.refusal) << c.text;
  // the largest exponent of a power of the base is taken, and its count is by the patterns alone
  StringSink page;
  EXPECT_EQ(SolveDigitCount(Parsed(49, "7^100000 - 1"), {CountedKind::kDigit, 48}, page).count, 50000);
}

TEST(DigitCounts, QueryDigits) {
  EXPECT_EQ(ParseQueryDigit(16, "f").digit, 15);
  EXPECT_EQ(ParseQueryDigit(27, "Q").digit, 26);
  EXPECT_EQ(ParseQueryDigit(49, "48").digit, 48);
  EXPECT_EQ(ParseQueryDigit(8, "8").refusal, "«8» — не цифра системы счисления с основанием 8");
  EXPECT_EQ(ParseQueryDigit(16, "10").refusal, "«10» — не цифра системы счисления с основанием 16");
  EXPECT_EQ(ParseQueryDigit(49, "A").refusal, "«A» — не цифра системы счисления с основанием 49");
}

// A random term: a power of the base's root, sometimes times a coefficient,
// or a whole number.
std::string RandomTerm(std::mt19937& random, int base, int root) {
  const int pick = std::uniform_int_distribution(0, 5)(random);
  if (pick == 0) return std::to_string(std::uniform_int_distribution(1, 3000)(random));
  long long a = root;
  for (int times = std::uniform_int_distribution(0, 2)(random); times > 0; --times) a *= root;
  std::string term = std::to_string(a) + "^" + std::to_string(std::uniform_int_distribution(100, 3000)(random));
  if (pick == 1) term = std::to_string(std::uniform_int_distribution(2, 2 * base)(random)) + "*" + term;
  return term;
}

TEST(DigitCounts, RandomSumsAgreeWithTheExactRecord) {
  std::mt19937 random(2014);
  int solved = 0;
  // each base with its root: base = root ^ root_power
  const struct {
    int base;
    int root;
  } bases[] = {{2, 2},  {3, 3},  {5, 5},  {7, 7},  {9, 3},    {25, 5}, {27, 3},
               {49, 7}, {16, 2}, {36, 6}, {64, 2}, {100, 10}, {6, 6},  {11, 11}};
  for (int task = 0; task < 300; ++task) {
    const auto& b = bases[task % std::size(bases)];
    std::vector<std::string> terms{RandomTerm(random, b.base, b.root)};
    std::vector<bool> minus{false};
    for (int i = std::uniform_int_distribution(1, 4)(random); i > 0; --i) {
      terms.push_back(RandomTerm(random, b.base, b.root));
      minus.push_back(std::uniform_int_distribution(0, 1)(random) == 1);
    }
    // a sum below 0 is taken with every sign turned
    std::string text;
    PowerSumVerdict verdict;
    for (const bool turned : {false, true}) {
      text.clear();
      for (size_t i = 0; i < terms.size(); ++i) {
        text += std::string(minus[i] != turned ? (i == 0 ? "-" : " - ") : (i == 0 ? "" : " + ")) + terms[i];
      }
      verdict = ParsePowerSum(b.base, text);
      if (verdict.refusal.empty()) break;
      // the only refusal of such a sum: a value not above 0
      EXPECT_EQ(verdict.refusal, "значение выражения не больше 0") << text;
    }
    if (!verdict.refusal.empty()) continue;
    const int kind = task % 4;
    const int digit = std::uniform_int_distribution(0, b.base - 1)(random);
    const DigitQuery query{static_cast<CountedKind>(kind), digit};
    StringSink page;
    const DigitCountResult result = SolveDigitCount(verdict.sum, query, page);
    ++solved;
    EXPECT_EQ(result.count, ExactCount(verdict.sum, query)) << text << " in base " << b.base;
    for (const std::string& line : page.Lines()) EXPECT_LE(line.size(), kPageColumns) << line;
  }
  EXPECT_GT(solved, 290);
}

}  // namespace

}  // namespace radix
