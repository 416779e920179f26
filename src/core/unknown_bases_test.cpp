#include "core/unknown_bases.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

BaseDigitsVerdict Digits(const std::string& text, bool leading_zero) {
  const BaseDigitsVerdict verdict = ParseBaseDigits(text, leading_zero);
  EXPECT_EQ(verdict.refusal, "") << text;
  return verdict;
}

TEST(UnknownBases, ExamPages) {
  StringSink page;
  SolveBasesEnding(71, Digits("13", true), page);
  SolveFindBase(25, Digits("100", false), page);
  SolveFindBase(1000000, Digits("1A3", false), page);
  SolveBasesEnding(1000000, Digits("0", true), page);
  for (auto& l : Utf8Lines(page)) std::cout << l << "\n";
}

}  // namespace

}  // namespace radix
