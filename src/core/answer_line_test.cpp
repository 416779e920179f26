#include "core/answer_line.h"

#include <gtest/gtest.h>

#include "core/code_pages.h"
#include "core/text_sink.h"

namespace radix {

namespace {

TEST(AnswerLine, StatesTheResultInWords) {
  StringSink report;
  const WrittenAnswer written = WriteAnswer(
      NumeralInBase("12.375", 10) + " =" + FileText(" ") + NumeralInBase("01100.0110", 2), "1100.011", report);
  WriteAnswer(ApproximateNumeralInBase("-.10", 16), "-0.1...", report);
  EXPECT_EQ(report.Lines(),
            (std::vector<std::string>{FileText("Ответ: 12.375 в десятичной системе = 1100.011 в двоичной системе"),
                                      FileText("Ответ: -0.1... в шестнадцатеричной системе (приближённо)")}));
  EXPECT_EQ(written.line, report.Lines()[0]);
  EXPECT_EQ(written.result, "1100.011");
}

TEST(AnswerLine, BasesPast16NamedByTheirNumbers) {
  const struct {
    int base;
    const char* words;
  } cases[] = {
      {16, " в шестнадцатеричной системе"},         {17, " в системе счисления с основанием 17"},
      {20, " в системе счисления с основанием 20"}, {27, " в системе счисления с основанием 27"},
      {36, " в системе счисления с основанием 36"},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowsToUtf8(InBaseWords(c.base)), c.words) << c.base;
  EXPECT_EQ(WindowsToUtf8(ApproximateNumeralInBase("0.3LL", 36)),
            "0.3LL... в системе счисления с основанием 36 (приближённо)");
}

TEST(AnswerLine, DecimalResultIsExactPeriodicOrCut) {
  EXPECT_EQ(DecimalResult(Real(5) / 2, 3), "2.5");
  EXPECT_EQ(DecimalResult(Real(1) / 3, 3), "0.(3)");
  EXPECT_EQ(DecimalResult(Real(1) / 97, 3), "0.01...");  // cut towards zero, in normal form
}

// Every digit, the period, or the digits cut towards zero, which keep the sign
// of a negative value that they cut to zero (-14 / 151 is -0.09...).
TEST(AnswerLine, StatesADecimalExactlyPeriodicOrCut) {
  const struct {
    Real value;
    int precision;
    std::string stated;
  } cases[] = {
      {Real(5, 2), 3, "2.5"},
      {Real(-1, 3), 3, "-0.(3)"},
      {Real(1, 151), 3, "0.006... (приближённо)"},
      {Real(-14, 151), 3, "-0.092... (приближённо)"},
      {Real(-14, 151), 1, "-0... (приближённо)"},
      {Real(-14, 151), 0, "-0... (приближённо)"},
      {Real(14, 151), 0, "0... (приближённо)"},
      {Real(-1000, 151), 0, "-6... (приближённо)"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalForAnswer(c.value, c.precision), FileText(c.stated)) << c.stated;
}

}  // namespace

}  // namespace radix
