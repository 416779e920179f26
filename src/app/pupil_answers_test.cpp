#include "app/pupil_answers.h"

#include <gtest/gtest.h>

namespace radix {

namespace {

const AnswerKey kKey{"5",
                     3,
                     {"to-base:2", "bin-to-hex", "code:complement"},
                     {{"1100.011", "2F", "1.1011; в 8-разрядной ячейке: 11111011"}}};

// An unreadable line is noted by its number; the tasks of the other lines are still marked.
TEST(PupilAnswersTest, AnUnreadableLineLeavesTheOthersMarked) {
  const PupilAnswers answers = ReadPupilAnswers("1. 1100,011\n\n9 1111\n2) 2f\n2. 2F\n");
  EXPECT_EQ(answers.faults,
            (std::vector<std::string>{"строка 3 не прочитана: нужен номер задания и ответ, как «3. 1100.011»",
                                      "строка 5 не прочитана: ответ на задание 2 уже был"}));
  const Marking marking = MarkAnswers(kKey, 1, answers);
  EXPECT_EQ(marking.right, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(marking.lines.size(), 5u);
  EXPECT_EQ(marking.lines[2], "1. верно");
  EXPECT_EQ(marking.lines[4], "3. неверно: нет ответа");
  EXPECT_EQ(marking.RightCount(), 2u);
}

}  // namespace

}  // namespace radix
