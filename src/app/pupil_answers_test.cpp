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

// A division whose quotient is periodic asks for the period, as a conversion
// does: the periodic form is right, the quotient cut short is not.
TEST(PupilAnswersTest, APeriodicQuotientIsHeldToItsPeriod) {
  const AnswerKey key{"5", 3, {"divide:8", "divide-codes", "to-base:3"}, {{"73.25(1)", "0.011010(01)", "0.(1)"}}};
  const char* period = "неверно: дробь периодическая — запишите период";
  const struct {
    const char* answers;
    std::vector<std::string> lines;
  } cases[] = {
      {"1. 73.251(1)\n2. 0.0110100(10)\n3. 0.(11)\n", {"1. верно", "2. верно", "3. верно"}},
      {"1. 73.2511\n2. 0.01101001\n3. 0.1111\n",
       {std::string("1. ") + period, std::string("2. ") + period, std::string("3. ") + period}},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkAnswers(key, 1, ReadPupilAnswers(c.answers)).lines, c.lines) << c.answers;
}

}  // namespace

}  // namespace radix
