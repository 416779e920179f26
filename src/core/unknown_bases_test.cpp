#include "core/unknown_bases.h"

#include <random>

#include <gtest/gtest.h>

#include "core/page_layout.h"
#include "core/text_sink.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

BaseDigitsVerdict Digits(const std::string& text, bool leading_zero) {
  const BaseDigitsVerdict verdict = ParseBaseDigits(text, leading_zero);
  EXPECT_EQ(verdict.refusal, "") << text;
  return verdict;
}

TEST(UnknownBases, ExamPages) {
  StringSink ending;
  const UnknownBasesResult bases = SolveBasesEnding(71, Digits("13", true), ending);
  EXPECT_EQ(
      Utf8Lines(ending),
      (Lines{"ищем основания b, в которых запись числа 71 оканчивается на 13",
             "основание больше наибольшей цифры 3: b >= 4",
             "последняя цифра записи — остаток от деления на b: 71 - 3 = 68 делится на b",
             "делители числа 68, не меньшие 4: 4, 17, 34, 68", "",
             "проверяем запись числа 71 в каждой из этих систем:", " b | запись числа 71 | подходит",
             "---+-----------------+---------", " 4 |            1013 |       да", "17 |              43 |      нет",
             "34 |              23 |      нет", "68 |          (1)(3) |       да", "", "Ответ: 4, 68"}));
  EXPECT_EQ(bases.bases, (std::vector<long long>{4, 68}));
  StringSink numeral;
  const UnknownBasesResult base = SolveFindBase(25, Digits("100", false), numeral);
  EXPECT_EQ(Utf8Lines(numeral), (Lines{"ищем основания b, в которых число 25 записывается как 100",
                                       "основание больше наибольшей цифры 1: b >= 2", "100 = 1 * b ^ 2 = 25",
                                       "значение растёт вместе с основанием b: ищем b, при котором оно равно 25", "",
                                       "b | значение", "--+---------", "2 |        4", "3 |        9", "4 |       16",
                                       "5 |       25", "", "при b = 5 значение равно 25", "", "Ответ: 5"}));
  EXPECT_EQ(base.bases, (std::vector<long long>{5}));
}

TEST(UnknownBases, AnswersOfEachForm) {
  const struct {
    bool ending;
    long long number;
    std::string digits;
    std::string answer;
  } cases[] = {
      {true, 3, "3", "Ответ: любое основание больше 3"},
      {true, 0, "0", "Ответ: любое основание больше 1"},
      {true, 3, "03", "Ответ: такого основания нет"},
      {true, 2, "3", "Ответ: такого основания нет"},
      {true, 29, "5", "Ответ: 6, 8, 12, 24"},
      // the record must be longer than an ending that begins with 0: 9 = 100 (3), 18 = 200 (3)
      {true, 18, "00", "Ответ: 3"},
      {true, 100, "Z", "Ответ: 65"},
      {false, 7, "7", "Ответ: любое основание больше 7"},
      {false, 1, "1", "Ответ: любое основание больше 1"},
      {false, 8, "7", "Ответ: такого основания нет"},
      {false, 71, "13", "Ответ: 68"},
      {false, 3, "100", "Ответ: такого основания нет"},
      {false, 1000000, "1A3", "Ответ: такого основания нет"},
      {false, 999978, "1A3", "Ответ: 995"},
  };
  for (const auto& c : cases) {
    StringSink page;
    if (c.ending) {
      SolveBasesEnding(c.number, Digits(c.digits, true), page);
    } else {
      SolveFindBase(c.number, Digits(c.digits, false), page);
    }
    EXPECT_EQ(Utf8Lines(page).back(), c.answer) << c.number << " " << c.digits;
  }
}

TEST(UnknownBases, RefusesWhatAreNoDigits) {
  EXPECT_EQ(ParseBaseDigits(" ", true).refusal, "нет ни одной цифры");
  EXPECT_EQ(ParseBaseDigits("1-3", true).refusal, "«-» — не цифра");
  EXPECT_EQ(ParseBaseDigits("1Ж", true).refusal, "цифры — 0-9 и латинские буквы A-Z");
  EXPECT_EQ(ParseBaseDigits(std::string(41, '1'), true).refusal, "больше 40 цифр");
  EXPECT_EQ(ParseBaseDigits("013", false).refusal, "запись числа не начинается с 0");
  EXPECT_EQ(ParseBaseDigits(" 0z ", true).text, "0Z");
}

std::vector<int> RecordIn(long long number, long long base) {
  std::vector<int> record;
  do {
    record.insert(record.begin(), static_cast<int>(number % base));
    number /= base;
  } while (number > 0);
  return record;
}

// Random numbers and digits against every base up to the number and past it.
TEST(UnknownBases, RandomTasksAgreeWithEveryBase) {
  std::mt19937 random(71);
  for (int task = 0; task < 400; ++task) {
    const long long number = std::uniform_int_distribution(0, 3000)(random);
    const bool ending = task % 2 == 0;
    std::string digits;
    const int length = std::uniform_int_distribution(1, 3)(random);
    for (int i = 0; i < length; ++i)
      digits += "0123456789ABCDEF"[std::uniform_int_distribution(0, i == 0 && !ending ? 15 : 9)(random)];
    if (!ending && digits.size() > 1 && digits[0] == '0') digits[0] = '1';
    // now and then digits drawn from a real record, so that bases are found
    if (task % 3 == 0 && number > 0) {
      const long long base = std::uniform_int_distribution(2, 40)(random);
      const std::vector<int> record = RecordIn(number, base);
      if (*std::max_element(record.begin(), record.end()) < 36) {
        digits.clear();
        const size_t take = ending ? std::min<size_t>(record.size(), 2) : record.size();
        for (size_t i = record.size() - take; i < record.size(); ++i)
          digits += "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[record[i]];
      }
    }
    const BaseDigitsVerdict verdict = Digits(digits, ending);
    StringSink page;
    const UnknownBasesResult result =
        ending ? SolveBasesEnding(number, verdict, page) : SolveFindBase(number, verdict, page);
    for (const std::string& line : page.Lines()) EXPECT_LE(line.size(), kPageColumns) << line;
    // every base from the lowest the digits allow to one past the number: above it the record is one digit
    const long long lowest = std::max(2, *std::max_element(verdict.digits.begin(), verdict.digits.end()) + 1);
    std::vector<long long> expected;
    for (long long base = lowest; base <= std::max(number, lowest) + 1; ++base) {
      const std::vector<int> record = RecordIn(number, base);
      const bool fits = ending ? record.size() >= verdict.digits.size() &&
                                     std::equal(verdict.digits.rbegin(), verdict.digits.rend(), record.rbegin())
                               : record == verdict.digits;
      if (fits) expected.push_back(base);
    }
    // a one-digit record that fits past the number fits in every base above
    const bool every = !expected.empty() && expected.back() == std::max(number, lowest) + 1;
    if (every) {
      ASSERT_TRUE(result.every_base_above) << number << " " << digits;
      EXPECT_EQ(*result.every_base_above, expected.front() - 1) << number << " " << digits;
      EXPECT_EQ(expected.back() - expected.front() + 1, static_cast<long long>(expected.size()));
    } else {
      EXPECT_FALSE(result.every_base_above) << number << " " << digits;
      EXPECT_EQ(result.bases, expected) << number << " " << digits;
    }
  }
}

}  // namespace

}  // namespace radix
