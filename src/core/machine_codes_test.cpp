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

// The last two lines of each report: the code and the answer that names it.
TEST(MachineCode, AnswerNamesTheCodeAndItsCell) {
  const struct {
    BinaryCodeKind kind;
    const char* decimal;
    const char* code;
    const char* answer;
  } cases[] = {
      {BinaryCodeKind::kComplement, "-45", "1.010011",
       "Ответ: дополнительный код числа -45: 1.010011; в 8-разрядной ячейке: 11010011"},
      {BinaryCodeKind::kDirect, "-45", "1.101101",
       "Ответ: прямой код числа -45: 1.101101; в 8-разрядной ячейке: 10101101"},
      {BinaryCodeKind::kInverse, "-45", "1.010010",
       "Ответ: обратный код числа -45: 1.010010; в 8-разрядной ячейке: 11010010"},
      {BinaryCodeKind::kInverse, "-5.25", "1.010.10", "Ответ: обратный код числа -5.25: 1.010.10"},
      {BinaryCodeKind::kComplement, "-128", "1.10000000",
       "Ответ: дополнительный код числа -128: 1.10000000; в 8-разрядной ячейке: 10000000"},
      {BinaryCodeKind::kDirect, "-128", "1.10000000",
       "Ответ: прямой код числа -128: 1.10000000; в 16-разрядной ячейке: 1000000010000000"},
      {BinaryCodeKind::kDirect, "127", "0.1111111",
       "Ответ: прямой код числа 127: 0.1111111; в 8-разрядной ячейке: 01111111"},
      {BinaryCodeKind::kComplement, "-2147483648", "1.10000000000000000000000000000000",
       "Ответ: дополнительный код числа -2147483648: 1.10000000000000000000000000000000; в 32-разрядной ячейке: "
       "10000000000000000000000000000000"},
      {BinaryCodeKind::kDirect, "4294967296", "0.100000000000000000000000000000000",
       "Ответ: прямой код числа 4294967296: 0.100000000000000000000000000000000"},
      {BinaryCodeKind::kDirect, "0.1", "0.0.00011001100110011",
       "Ответ: прямой код числа 0.1: 0.0.00011001100110011... (приближённо)"},
      {BinaryCodeKind::kComplement, "0", "0.0",
       "Ответ: дополнительный код числа 0: 0.0; в 8-разрядной ячейке: 00000000"},
  };
  for (const auto& c : cases) {
    StringSink report;
    SolveMachineCode(c.kind, Decimal(c.decimal), 3, report);
    const std::vector<std::string> lines = Utf8Lines(report);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"получили код: " + std::string(c.code), "", c.answer}))
        << c.decimal;
  }
}

TEST(MachineCode, SolverWritesTheNumberItsConversionAndTheCode) {
  StringSink report;
  SolveMachineCode(BinaryCodeKind::kComplement, Decimal("-5.25"), 3, report);
  EXPECT_EQ(Utf8Lines(report), (std::vector<std::string>{"дано число: -5.25",
                                                         "",
                                                         "переводим число -5.25 в двоичную систему счисления",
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
                                                         "получили код: 1.010.11",
                                                         "",
                                                         "Ответ: дополнительный код числа -5.25: 1.010.11"}));
}

TEST(MachineCode, ZeroNeedsNoConversion) {
  const struct {
    int precision;
    BinaryCodeKind kind;
  } cases[] = {{2, BinaryCodeKind::kComplement}, {3, BinaryCodeKind::kDirect}, {0, BinaryCodeKind::kInverse}};
  for (const auto& c : cases) {
    StringSink report;
    SolveMachineCode(c.kind, 0, c.precision, report);
    const std::vector<std::string> lines = Utf8Lines(report);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{"дано число: 0", "", "получили код: 0.0"}));
  }
}

}  // namespace

}  // namespace radix
