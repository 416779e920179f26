#include "app/answer_spellings.h"

#include <gtest/gtest.h>

namespace radix {

namespace {

Answer Of(const AnswerForm& form, int base, const char* result) { return {&form, base, result, std::nullopt, ""}; }

TEST(AnswerSpellingsTest, EachFormHasItsSpellings) {
  using List = std::vector<std::string>;
  EXPECT_EQ(AcceptedSpellings(Of(kNumberAnswer, 2, "1100.011"), 3), (List{"1100.011", "1100,011"}));
  EXPECT_EQ(AcceptedSpellings(Of(kNumberAnswer, 10, "0.(6)"), 3),
            (List{"0.(6)", "0,(6)", "0.666", "0,666", "0.667", "0,667"}));
  EXPECT_EQ(AcceptedSpellings(Of(kNumberAnswer, 10, "-0.(6)"), 2),
            (List{"-0.(6)", "-0,(6)", "-0.66", "-0,66", "-0.67", "-0,67"}));
  EXPECT_EQ(AcceptedSpellings(Of(kNumberAnswer, 2, "0.000110011..."), 3),
            (List{"0.000110011", "0,000110011", "0.000", "0,000", "0.001", "0,001"}));
  EXPECT_EQ(AcceptedSpellings(Of(kNumberAnswer, 10, "0.(6)"), 3, true), (List{"0.(6)", "0,(6)"}));
  EXPECT_EQ(AcceptedSpellings(Of(kCodeAnswer, 2, "1.011; в 8-разрядной ячейке: 11111011"), 3),
            (List{"1.011", "1,011", "11111011"}));
  EXPECT_EQ(AcceptedSpellings(Of(kCodesAnswer, 16, "CF F0"), 3), (List{"CF F0"}));
  EXPECT_EQ(AcceptedSpellings(Of(kTextAnswer, 16, "Мир. Труд"), 3), (List{"Мир. Труд"}));
}

// Every spelling is one radix check takes as right.
TEST(AnswerSpellingsTest, EverySpellingIsRight) {
  for (const Answer& answer :
       {Of(kNumberAnswer, 2, "111100111.(1100)"), Of(kNumberAnswer, 16, "0.1(9)"), Of(kNumberAnswer, 3, "0.(1)"),
        Of(kNumberAnswer, 2, "0.0001100110011..."), Of(kNumberAnswer, 10, "24.2(3)"),
        Of(kDirectCodeAnswer, 2, "1.101; в 8-разрядной ячейке: 10000101")}) {
    for (const std::string& spelling : AcceptedSpellings(answer, 3)) {
      EXPECT_EQ(Judge(answer, spelling, 3).match, AnswerMatch::kRight) << answer.result << " / " << spelling;
    }
  }
}

}  // namespace

}  // namespace radix
