#include "core/exam_answer_comparison.h"

#include <gtest/gtest.h>

namespace radix {

namespace {

TEST(ExamAnswerComparison, ASizeIsRightWithOrWithoutItsUnit) {
  const struct {
    const char* answer;
    AnswerMatch match;
  } cases[] = {
      {"21", AnswerMatch::kRight},
      {" 21 байт ", AnswerMatch::kRight},
      {"21 Байта", AnswerMatch::kRight},
      {"168 бит", AnswerMatch::kRight},
      {"168 битов", AnswerMatch::kRight},
      {"168", AnswerMatch::kWrong},
      {"21 бит", AnswerMatch::kWrong},
      {"22 байта", AnswerMatch::kWrong},
      {"21 килобайт", AnswerMatch::kUnreadable},
      {"двадцать один", AnswerMatch::kUnreadable},
      {"", AnswerMatch::kUnreadable},
  };
  for (const auto& c : cases) EXPECT_EQ(CompareSize("21 байт = 168 бит", c.answer).match, c.match) << c.answer;
}

TEST(ExamAnswerComparison, AWordIsRightInAnyLetterCase) {
  EXPECT_EQ(CompareWord("Дракон", "дракон").match, AnswerMatch::kRight);
  EXPECT_EQ(CompareWord("Дракон", " ДРАКОН ").match, AnswerMatch::kRight);
  EXPECT_EQ(CompareWord("Осёл", "ОСЁЛ").match, AnswerMatch::kRight);
  EXPECT_EQ(CompareWord("Дракон", "Драконы").match, AnswerMatch::kWrong);
  EXPECT_EQ(CompareWord("Кот", "Шрек").match, AnswerMatch::kWrong);
}

}  // namespace

}  // namespace radix
