#include "core/unknown_digits.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

DigitExpression Parsed(int base, const std::string& text) {
  const DigitExpressionVerdict verdict = ParseDigitExpression(base, text);
  EXPECT_EQ(verdict.refusal, "") << text;
  return verdict.expression;
}

TEST(UnknownDigits, ExamPage) {
  StringSink page;
  const UnknownDigitsResult result = SolveUnknownDigits(Parsed(15, "123x5 + 1x233"), 14, false, page);
  for (auto& l : Utf8Lines(page)) std::cout << l << "\n";
  EXPECT_TRUE(result.found);
  EXPECT_EQ(result.x, 4);
  EXPECT_EQ(result.quotient, 8767);
}

}  // namespace

}  // namespace radix
