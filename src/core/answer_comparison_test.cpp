#include "core/answer_comparison.h"

#include <string>

#include <gtest/gtest.h>

namespace radix {

namespace {

struct NumberCase {
  const char* stated;
  const char* answer;
  int base;
  AnswerMatch match;
  int first_difference = 0;
};

// A number is right by its value in the base, as a pupil may type it; a
// result that does not end also when cut after at least the precision's digits.
TEST(AnswerComparisonTest, NumbersAreComparedByTheirValueInTheBase) {
  constexpr int kPrecision = 3;
  const AnswerMatch right = AnswerMatch::kRight;
  const AnswerMatch wrong = AnswerMatch::kWrong;
  const AnswerMatch unreadable = AnswerMatch::kUnreadable;
  for (const NumberCase& c : {
           NumberCase{"1100.011", "1100.011", 2, right},
           NumberCase{"1100.011", "1100.0110", 2, right},
           NumberCase{"1100.011", " 01100,011 ", 2, right},
           NumberCase{"1100.011", "+1100.011", 2, right},
           NumberCase{"-1A.8", "-1a.80", 16, right},
           NumberCase{"0.75", ".75", 10, right},
           NumberCase{"0.0(0011)", "0.0(0011)", 2, right},
           NumberCase{"0.0(0011)", "0.00(0110)", 2, right},
           NumberCase{"0.0(0011)", "0.000", 2, right},    // cut after the precision
           NumberCase{"0.0(0011)", "0.00011", 2, right},  // cut later
           NumberCase{"0.0(0011)", "0.00", 2, wrong, 5},  // cut too early
           NumberCase{"0.0(0011)", "0.0010", 2, wrong, 4},
           NumberCase{"0.0(0011)", "0.0001(1)", 2, wrong, 7},
           NumberCase{"1.(10)", "1.101", 2, right},
           NumberCase{"1.(10)", "1.11", 2, wrong, 3},
           NumberCase{"0.0001100110011...", "0.0001100110011", 2, right},
           NumberCase{"0.0001100110011...", "0.000", 2, right},
           NumberCase{"0.0001100110011...", "0.00011001100110011", 2, wrong, 15},  // past what the report knows
           NumberCase{"1100.011", "1101.011", 2, wrong, 4},
           NumberCase{"1100.011", "100.011", 2, wrong, 1},
           NumberCase{"1100.011", "11100.011", 2, wrong, 1},
           NumberCase{"1100.011", "1100.01", 2, wrong, 7},
           NumberCase{"1100.011", "1100.0111", 2, wrong, 8},
           NumberCase{"1100.011", "-1100.011", 2, wrong, 0},
           NumberCase{"-26.5", "26.5", 10, wrong, 0},
           NumberCase{"1100.011", "12.375", 2, unreadable},
           NumberCase{"1100.011", "1100.011.1", 2, unreadable},
           NumberCase{"1100.011", "", 2, unreadable},
           NumberCase{"1100.011", "0.(", 2, unreadable},
           NumberCase{"FF", "FG", 16, unreadable},
       }) {
    const AnswerVerdict verdict = CompareNumber(c.stated, c.answer, c.base, kPrecision);
    EXPECT_EQ(verdict.match, c.match) << c.stated << " / " << c.answer;
    if (c.match == wrong) {
      EXPECT_EQ(verdict.first_difference, c.first_difference) << c.stated << " / " << c.answer;
    }
  }
}

TEST(AnswerComparisonTest, CodesAreRightByTheirDigitsWithOrWithoutTheCell) {
  const std::string stated = "1.011; в 8-разрядной ячейке: 11111011";
  EXPECT_EQ(CompareCode(stated, "1.011").match, AnswerMatch::kRight);
  EXPECT_EQ(CompareCode(stated, "1,011").match, AnswerMatch::kRight);
  EXPECT_EQ(CompareCode(stated, "1111 1011").match, AnswerMatch::kRight);
  EXPECT_EQ(CompareCode("1.101.01", "1.10101").match, AnswerMatch::kRight);
  EXPECT_EQ(CompareCode(stated, " " + stated).match, AnswerMatch::kRight);
  const AnswerVerdict wrong_cell = CompareCode(stated, "11110011");
  EXPECT_EQ(wrong_cell.match, AnswerMatch::kWrong);
  EXPECT_EQ(wrong_cell.first_difference, 5);
  const AnswerVerdict wrong_code = CompareCode(stated, "1.111");
  EXPECT_EQ(wrong_code.first_difference, 2);
  EXPECT_EQ(CompareCode(stated, "1.012").match, AnswerMatch::kUnreadable);
  EXPECT_EQ(CompareCode(stated, " ").match, AnswerMatch::kUnreadable);
}

TEST(AnswerComparisonTest, CodesOfATextAreComparedOneByOne) {
  EXPECT_EQ(CompareCodes("CF F0 E8", "cf f0 e8", 16).match, AnswerMatch::kRight);
  EXPECT_EQ(CompareCodes("CF F0 E8", "CF, F0, 0E8", 16).match, AnswerMatch::kRight);
  const AnswerVerdict wrong = CompareCodes("CF F0 E8", "CF F1 E8", 16);
  EXPECT_EQ(wrong.match, AnswerMatch::kWrong);
  EXPECT_EQ(wrong.first_difference, 2);
  EXPECT_EQ(CompareCodes("CF F0 E8", "CF F0", 16).first_difference, 3);
  EXPECT_EQ(CompareCodes("CF F0 E8", "CF F0 E8 20", 16).first_difference, 4);
  EXPECT_EQ(CompareCodes("CF F0 E8", "CF F0 E8.1", 16).match, AnswerMatch::kUnreadable);
  EXPECT_EQ(CompareCodes("11001111", "11001112", 2).match, AnswerMatch::kUnreadable);
}

TEST(AnswerComparisonTest, TextsAreComparedByTheirCharacters) {
  EXPECT_EQ(CompareText("Привет, мир!", " Привет, мир! ").match, AnswerMatch::kRight);
  const AnswerVerdict wrong = CompareText("Привет, мир!", "Привет мир!");
  EXPECT_EQ(wrong.match, AnswerMatch::kWrong);
  EXPECT_EQ(wrong.first_difference, 7);
  EXPECT_EQ(CompareText("Школа", "школа").first_difference, 1);
  EXPECT_EQ(CompareText("Школа", "Школ").first_difference, 5);
}

}  // namespace

}  // namespace radix
