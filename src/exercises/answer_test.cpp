#include "exercises/answer.h"

#include <gtest/gtest.h>

#include "testing/exact_values.h"

namespace radix {

namespace {

Answer NumberAnswer(const char* result, int base, std::optional<Real> exact = std::nullopt) {
  return {&kNumberAnswer, base, result, std::move(exact), "Ответ: ..."};
}

// The verdict says why, in the words of the form, without the result.
TEST(AnswerTest, TheVerdictSpeaksOfTheForm) {
  const struct {
    Answer answer;
    const char* pupil;
    const char* verdict;
  } cases[] = {
      {NumberAnswer("1100.011", 2), "1100,0110", "верно"},
      {NumberAnswer("1100.011", 2), "1100.001", "неверно: не та цифра во 2-м знаке после точки"},
      {NumberAnswer("-101", 2), "101", "неверно: не тот знак"},
      {{&kCodesAnswer, 16, "8F A0", std::nullopt, ""}, "8F A1", "неверно: не тот 2-й код"},
      {{&kTextAnswer, 16, "мир", std::nullopt, ""}, "мор", "неверно: не тот 2-й символ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VerdictText(Judge(c.answer, c.pupil, 3)), c.verdict) << c.pupil;
  }
}

TEST(AnswerTest, AnUnreadableAnswerIsToldInTheBaseOfTheForm) {
  EXPECT_EQ(UnreadableText(NumberAnswer("1", 2), "2"), "ответ «2»: это не число в двоичной системе");
  EXPECT_EQ(UnreadableText({&kCodeAnswer, 2, "0.101", std::nullopt, ""}, "x"), "ответ «x»: это не двоичный код");
  EXPECT_EQ(UnreadableText({&kCodesAnswer, 8, "1", std::nullopt, ""}, "9"),
            "ответ «9»: это не коды в восьмеричной системе");
}

// Where the work in the base could only come near the result, its exact
// value is right too; the digits the work found stay right as well.
TEST(AnswerTest, TheExactValueIsRightBesideTheStatedOne) {
  const Answer cut = NumberAnswer("0.0101", 2, Decimal("1") / 3);
  EXPECT_EQ(Judge(cut, "0.(01)", 3).match, AnswerMatch::kRight);
  EXPECT_EQ(Judge(cut, "0.0101", 3).match, AnswerMatch::kRight);
  EXPECT_EQ(Judge(cut, "0.(10)", 3).match, AnswerMatch::kWrong);
  EXPECT_EQ(Judge(NumberAnswer("0.0101", 2), "0.(01)", 3).match, AnswerMatch::kWrong);
}

}  // namespace

}  // namespace radix
