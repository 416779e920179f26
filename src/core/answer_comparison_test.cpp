#include "core/answer_comparison.h"

#include <string>

#include <gtest/gtest.h>

namespace radix {

namespace {

constexpr const char* kRight = "верно";
constexpr const char* kUnreadable = "не прочитан";

// "верно", "не прочитан" or the reason of a wrong answer.
std::string Said(const AnswerVerdict& verdict) {
  if (verdict.match == AnswerMatch::kRight) return kRight;
  if (verdict.match == AnswerMatch::kUnreadable) return kUnreadable;
  return verdict.reason;
}

struct NumberCase {
  const char* stated;
  const char* answer;
  int base;
  const char* said;
  bool period_asked = false;
};

// A number is right by its value in the base, as a pupil may type it; a
// fraction that does not end also when cut or rounded after at least the
// precision's digits, unless the task asked for its period. A wrong one is
// told why without the result.
TEST(AnswerComparisonTest, NumbersAreMarkedAsATeacherMarksThem) {
  constexpr int kPrecision = 3;
  const char* few = "мало знаков — нужно не меньше 3 знаков после точки";
  const char* period = "дробь периодическая — запишите период";
  for (const NumberCase& c : {
           NumberCase{"1100.011", "1100.011", 2, kRight},
           NumberCase{"1100.011", "1100.0110", 2, kRight},
           NumberCase{"1100.011", " 01100,011 ", 2, kRight},
           NumberCase{"1100.011", "+1100.011", 2, kRight},
           NumberCase{"-1A.8", "-1a.80", 16, kRight},
           NumberCase{"0.75", ".75", 10, kRight},
           NumberCase{"0.0(0011)", "0.0(0011)", 2, kRight},
           NumberCase{"0.0(0011)", "0.00(0110)", 2, kRight},
           NumberCase{"0.0(0011)", "0.000", 2, kRight},    // cut after the precision
           NumberCase{"0.0(0011)", "0.00011", 2, kRight},  // cut later
           NumberCase{"0.0(0011)", "0.00", 2, few},        // cut too early
           NumberCase{"0.(6)", "0.667", 10, kRight},       // rounded
           NumberCase{"0.(6)", "0.6667", 10, kRight},
           NumberCase{"0.(6)", "0.666", 10, kRight},
           NumberCase{"0.(6)", "0.668", 10, "не та цифра в 3-м знаке после точки"},
           NumberCase{"0.(6)", "0.67", 10, few},
           NumberCase{"-0.(6)", "-0.667", 10, kRight},
           NumberCase{"0.1(9)", "0.1", 16, few},  // merely too short
           NumberCase{"0.1(9)", "0.2", 16, few},  // rounded, too short
           NumberCase{"0.0(0011)", "0.000", 2, period, true},
           NumberCase{"0.0(0011)", "0.0(0011)", 2, kRight, true},
           NumberCase{"0.0(0011)", "0.0010", 2, kRight},  // rounded up
           NumberCase{"0.0(0011)", "0.0100", 2, "не та цифра во 2-м знаке после точки"},
           NumberCase{"0.0(0011)", "0.0001(1)", 2, "не та цифра в 6-м знаке после точки"},
           NumberCase{"1.(10)", "1.101", 2, kRight},
           NumberCase{"1.(10)", "1.11", 2, few},  // rounded too early
           NumberCase{"0.0001100110011...", "0.0001100110011", 2, kRight},
           NumberCase{"0.0001100110011...", "0.000", 2, kRight},
           NumberCase{"0.0001100110011...", "0.00011001100110011", 2, "не та цифра в 14-м знаке после точки"},
           NumberCase{"1100.011", "1101.011", 2, "не та цифра в 1-м разряде целой части"},
           NumberCase{"1100.011", "1000.011", 2, "не та цифра в 3-м разряде целой части"},
           NumberCase{"1100.011", "0100.011", 2, "не та цифра в 4-м разряде целой части"},
           NumberCase{"1100.011", "11100.011", 2, "не та цифра в 5-м разряде целой части"},
           NumberCase{"1100.011", "1110.011", 2, "не та цифра во 2-м разряде целой части"},
           NumberCase{"1100.011", "1100.01", 2, few},
           NumberCase{"1100.01101", "1100.011", 2, "мало знаков — нужно не меньше 5 знаков после точки"},
           NumberCase{"1100.011", "1100.0111", 2, "не та цифра в 4-м знаке после точки"},
           NumberCase{"1100.011", "-1100.011", 2, "не тот знак"},
           NumberCase{"-26.5", "26.5", 10, "не тот знак"},
           NumberCase{"1100.011", "12.375", 2, kUnreadable},
           NumberCase{"1100.011", "1100.011.1", 2, kUnreadable},
           NumberCase{"1100.011", "", 2, kUnreadable},
           NumberCase{"1100.011", "0.(", 2, kUnreadable},
           NumberCase{"FF", "FG", 16, kUnreadable},
       }) {
    EXPECT_EQ(Said(CompareNumber(c.stated, c.answer, c.base, kPrecision, c.period_asked)), c.said)
        << c.stated << " / " << c.answer;
  }
}

// A code is right in its sign-point form, widened or not, and in its cell or
// any wider one with the sign extended; digits narrower than the cell are not.
TEST(AnswerComparisonTest, CodesAreRightInTheCellOrWiderOrInTheSignPointForm) {
  const std::string complement = "1.011; в 8-разрядной ячейке: 11111011";  // -5
  const std::string direct = "1.101; в 8-разрядной ячейке: 10000101";      // -5
  const std::string filled = "1.0010000; в 8-разрядной ячейке: 10010000";  // -112, complement
  const std::string positive = "0.101; в 8-разрядной ячейке: 00000101";    // 5
  const struct {
    const std::string& stated;
    const char* answer;
    char extension;
    const char* said;
  } cases[] = {
      {complement, "1.011", '1', kRight},
      {complement, "1,011", '1', kRight},
      {complement, "1.1011", '1', kRight},
      {complement, "1.11111011", '1', kRight},
      {complement, "11111011", '1', kRight},
      {complement, "1111 1011", '1', kRight},
      {complement, "111111111011", '1', kRight},
      {complement, " 1.011; в 8-разрядной ячейке: 11111011", '1', kRight},
      {complement, "1011", '1', "нужна 8-разрядная ячейка"},
      {complement, "1111011", '1', "нужна 8-разрядная ячейка"},
      {complement, "1.0011", '1', "не та цифра в 4-м разряде"},
      {complement, "11110011", '1', "не та цифра в 4-м разряде"},
      {complement, "011111011", '1', "не тот знак"},
      {complement, "1.012", '1', kUnreadable},
      {complement, " ", '1', kUnreadable},
      {direct, "1.0101", '0', kRight},
      {direct, "100000000101", '0', kRight},
      {direct, "111110000101", '0', "не та цифра в 11-м разряде"},
      {filled, "1.0010000", '1', kRight},
      {filled, "1.10010000", '1', kRight},
      {filled, "111110010000", '1', kRight},
      {filled, "1.00010000", '1', "не та цифра в 8-м разряде"},
      {positive, "0.0101", '1', kRight},
      {positive, "000000000101", '1', kRight},
      {positive, "101", '1', "не тот знак"},
      {positive, "0101", '1', "нужна 8-разрядная ячейка"},
      {"1.101.01", "1.10101", '1', "точка не на месте"},
      {"1.101.01", "1.101.01", '1', kRight},
  };
  for (const auto& c : cases) EXPECT_EQ(Said(CompareCode(c.stated, c.answer, c.extension)), c.said) << c.answer;
}

TEST(AnswerComparisonTest, CodesOfATextAreComparedOneByOne) {
  EXPECT_EQ(Said(CompareCodes("CF F0 E8", "cf f0 e8", 16)), kRight);
  EXPECT_EQ(Said(CompareCodes("CF F0 E8", "CF, F0, 0E8", 16)), kRight);
  EXPECT_EQ(Said(CompareCodes("CF F0 E8", "CF F1 E8", 16)), "не тот 2-й код");
  EXPECT_EQ(Said(CompareCodes("CF F0 E8", "CF F0", 16)), "не то число кодов");
  EXPECT_EQ(Said(CompareCodes("CF F0 E8", "CF F0 E8 20", 16)), "не то число кодов");
  EXPECT_EQ(Said(CompareCodes("CF F0 E8", "CF F0 E8.1", 16)), kUnreadable);
  EXPECT_EQ(Said(CompareCodes("11001111", "11001112", 2)), kUnreadable);
}

TEST(AnswerComparisonTest, TextsAreComparedByTheirCharacters) {
  EXPECT_EQ(Said(CompareText("Привет, мир!", " Привет, мир! ")), kRight);
  EXPECT_EQ(Said(CompareText("Привет, мир!", "Привет мир!")), "не тот 7-й символ");
  EXPECT_EQ(Said(CompareText("Школа", "школа")), "не тот 1-й символ");
  EXPECT_EQ(Said(CompareText("Школа", "Школ")), "не то число символов");
}

}  // namespace

}  // namespace radix
