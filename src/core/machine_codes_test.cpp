#include "core/machine_codes.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "testing/exact_values.h"
#include "testing/sink_lines.h"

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

TEST(MachineCode, ZeroNeedsNoConversion) {
  StringSink report;
  SolveMachineCode(BinaryCodeKind::kComplement, 0, 2, report);
  EXPECT_EQ(Utf8Lines(report), (std::vector<std::string>{"дано число: 0.00", "", "получили код: 0.0"}));
}

}  // namespace
