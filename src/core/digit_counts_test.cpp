#include "core/digit_counts.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

PowerSum Parsed(int base, const std::string& text) {
  const PowerSumVerdict verdict = ParsePowerSum(base, text);
  EXPECT_EQ(verdict.refusal, "") << text;
  return verdict.sum;
}

TEST(DigitCounts, ExamPage) {
  for (auto [b, t, q] : {std::tuple{2, "4^2014 + 2^2015 - 8", DigitQuery{CountedKind::kDigit, 1}},
                         std::tuple{7, "6*2401^1525 - 15", DigitQuery{CountedKind::kDigit, 6}},
                         std::tuple{3, "9^8 + 3^5 - 3^2 - 2*3^9 + 40", DigitQuery{CountedKind::kZeros, 0}},
                         std::tuple{5, "25^3 + 12^2 - 5", DigitQuery{CountedKind::kAbove, 2}}}) {
    StringSink page;
    const DigitCountResult result = SolveDigitCount(Parsed(b, t), q, page);
    for (auto& l : Utf8Lines(page)) std::cout << l << "\n";
    std::cout << result.count << "\n\n";
  }
}

}  // namespace

}  // namespace radix
