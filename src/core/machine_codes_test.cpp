#include "core/machine_codes.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/exact_values.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

TEST(MakeBinaryCode, GivesTheSignDigitAndTheCodedMagnitude) {
  struct Case {
    std::string numeral, direct, complement, inverse;
  } cases[] = {
      {"101", "0.101", "0.101", "0.101"},
      {"-101.01", "1.101.01", "1.010.11", "1.010.10"},
      {"-100", "1.100", "1.100", "1.011"},
      {"-0.1", "1.0.1", "1.1.1", "1.1.0"},
      {"0", "0.0", "0.0", "0.0"},
      {"-10.0", "1.10.0", "1.10.0", "1.01.1"},
      {"-1", "1.1", "1.1", "1.0"},
      {"-0.011", "1.0.011", "1.1.101", "1.1.100"},
      // without a "1" there is nothing to add a unit to: the complement is the direct code
      {"-0", "1.0", "1.0", "1.1"},
      {"-0.0", "1.0.0", "1.0.0", "1.1.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numeral);
    EXPECT_EQ(MakeBinaryCode(c.numeral, BinaryCodeKind::kDirect), c.direct);
    EXPECT_EQ(MakeBinaryCode(c.numeral, BinaryCodeKind::kComplement), c.complement);
    EXPECT_EQ(MakeBinaryCode(c.numeral, BinaryCodeKind::kInverse), c.inverse);
  }
}

TEST(MachineCode, ConvertsToBinaryAndWritesTheCode) {
  StringSink steps;
  EXPECT_EQ(MachineCode(BinaryCodeKind::kInverse, Decimal("-5.25"), 3, steps), "1.010.10");
  const std::vector<std::string> lines = Utf8Lines(steps);
  EXPECT_EQ(lines[1], "переводим число -5.250 в двоичную систему счисления");
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"двоичное число равно: -101.01", "", "получили код: 1.010.10"}));
}

TEST(MachineCode, SolverWritesTheNumberItsConversionAndTheCode) {
  StringSink report;
  SolveMachineCode(BinaryCodeKind::kComplement, Decimal("-5.25"), 3, report);
  EXPECT_EQ(Utf8Lines(report), (std::vector<std::string>{"дано число: -5.250",
                                                         "",
                                                         "переводим число -5.250 в двоичную систему счисления",
                                                         "",
                                                         "1) перевод целой части",
                                                         "",
                                                         "5|2",
                                                         " ---",
                                                         "1|2|2",
                                                         "  ---",
                                                         " 0|1",
                                                         "",
                                                         "целая часть двоичного числа равна: -101",
                                                         "",
                                                         "2) перевод дробной части",
                                                         "",
                                                         " 0.250",
                                                         "-------",
                                                         "0.500|0",
                                                         "0.000|1",
                                                         "",
                                                         "двоичное число равно: -101.01",
                                                         "",
                                                         "получили код: 1.010.11"}));
}

TEST(MachineCode, ZeroNeedsNoConversion) {
  const struct {
    int precision;
    BinaryCodeKind kind;
    const char* given;
  } cases[] = {{2, BinaryCodeKind::kComplement, "дано число: 0.00"},
               {3, BinaryCodeKind::kDirect, "дано число: 0.000"},
               {0, BinaryCodeKind::kInverse, "дано число: 0"}};
  for (const auto& c : cases) {
    StringSink report;
    SolveMachineCode(c.kind, 0, c.precision, report);
    EXPECT_EQ(Utf8Lines(report), (std::vector<std::string>{c.given, "", "получили код: 0.0"}));
  }
}

}  // namespace

}  // namespace radix
