#include "core/answer_line.h"

#include <gtest/gtest.h>

#include "core/code_pages.h"
#include "core/text_sink.h"

namespace radix {

namespace {

TEST(AnswerLine, StatesTheResultInWords) {
  StringSink report;
  WriteAnswer(NumeralInBase("12.375", 10) + " =" + FileText(" ") + NumeralInBase("01100.0110", 2), report);
  WriteAnswer(ApproximateNumeralInBase("-.10", 16), report);
  EXPECT_EQ(report.Lines(),
            (std::vector<std::string>{FileText("Ответ: 12.375 в десятичной системе = 1100.011 в двоичной системе"),
                                      FileText("Ответ: -0.1... в шестнадцатеричной системе (приближённо)")}));
}

}  // namespace

}  // namespace radix
