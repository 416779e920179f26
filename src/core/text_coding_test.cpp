#include "core/text_coding.h"

#include <gtest/gtest.h>

#include "core/code_pages.h"
#include "core/text_sink.h"
#include "testing/exact_values.h"

namespace radix {

namespace {

using namespace std::string_literals;

TEST(EncodingLine, CharacterCodeInTheTableAndInTheBase) {
  const struct {
    CodeTable table;
    int base;
    std::string dos_char;  // CP866, as a key arrives
    std::string line;      // CP1251
  } cases[] = {
      {CodeTable::kDos, 16, ScreenText("Я"), FileText("Я = 159 = 9F")},
      {CodeTable::kWindows, 16, ScreenText("Я"), FileText("Я = 223 = DF")},
      {CodeTable::kDos, 16, "1", "1 =  49 = 31"},
      {CodeTable::kDos, 16, ScreenText("Ё"), FileText("Ё = 240 = F0")},
      {CodeTable::kWindows, 16, ScreenText("ё"), FileText("ё = 184 = B8")},
      {CodeTable::kWindows, 16, ScreenText("═"), "\xCD = 205 = CD"},  // pseudographics keep their DOS code
      // control characters by name: only the name's own line is wider
      {CodeTable::kDos, 16, " ", "  =  32 = 20"},
      {CodeTable::kDos, 16, "\x03", "ETX =   3 = 3"},
      {CodeTable::kDos, 16, "\x1B", "ESC =  27 = 1B"},
      {CodeTable::kDos, 16, "\x7F", "DEL = 127 = 7F"},
      {CodeTable::kWindows, 16, "\0"s, "NUL =   0 = 0"},
      {CodeTable::kWindows, 16, "H", "H =  72 = 48"},
      {CodeTable::kWindows, 2, "z", "z = 122 = 1111010"},
      {CodeTable::kWindows, 2, ScreenText("п"), FileText("п = 239 = 11101111")},
  };
  for (const auto& c : cases) {
    StringSink scratch;
    EXPECT_EQ(EncodingLine(c.table, c.base, c.dos_char[0], 3, scratch), c.line) << c.line;
  }
}

TEST(EncodingLine, ConversionOfTheCodeGoesToTheScratchSink) {
  StringSink scratch;
  EncodingLine(CodeTable::kDos, 2, 'A', 3, scratch);
  EXPECT_EQ(scratch.Lines().back(), FileText("двоичное число равно: 1000001"));
  StringSink zero_scratch;
  EncodingLine(CodeTable::kDos, 2, '\0', 3, zero_scratch);
  EXPECT_TRUE(zero_scratch.Lines().empty());
}

TEST(DecodingLine, CodeAsTypedAndItsCharacter) {
  const struct {
    CodeTable table;
    int base;
    std::string code;
    std::string line;  // CP1251
  } cases[] = {
      {CodeTable::kDos, 16, "8F", FileText("8F = П")},
      {CodeTable::kWindows, 16, "CF", FileText("CF = П")},
      {CodeTable::kWindows, 16, "C0", FileText("C0 = А")},
      {CodeTable::kDos, 2, "1000001", "1000001 = A"},
      {CodeTable::kDos, 16, "f1", FileText("f1 = ё")},
      {CodeTable::kWindows, 16, "A8", FileText("A8 = Ё")},
      {CodeTable::kDos, 16, "CD", "CD = \xCD"},
      {CodeTable::kDos, 16, "-41", "-41 = \xBF"},
      {CodeTable::kWindows, 16, "0d", "0d = CR"},
      {CodeTable::kWindows, 16, "98", FileText("98 = (нет символа)")},
      {CodeTable::kDos, 16, "98", FileText("98 = Ш")},
      {CodeTable::kDos, 16, "7F", "7F = DEL"},
      // the low eight bits of codes of any size
      {CodeTable::kWindows, 16, "100000041", "100000041 = A"},
      {CodeTable::kWindows, 16, "1000000000000000000000", "1000000000000000000000 = NUL"},
      {CodeTable::kWindows, 10, "99999999999999999999", "99999999999999999999 = \xFF"},
      {CodeTable::kWindows, 10, "-99999999999999999999", "-99999999999999999999 = SOH"},
      {CodeTable::kWindows, 10, "18446744073709551681.5", "18446744073709551681.5 = B"},
      // half of an odd base rounds up only past it
      {CodeTable::kWindows, 3, "100000000000000000000000000000000000000.1112",
       "100000000000000000000000000000000000000.1112 = Z"},
      {CodeTable::kWindows, 3, "100000000000000000000000000000000000000.111",
       "100000000000000000000000000000000000000.111 = Y"},
      {CodeTable::kDos, 10, "65.5", "65.5 = B"},
      {CodeTable::kDos, 10, "0.5", "0.5 = SOH"},
  };
  for (const auto& c : cases) {
    StringSink scratch;
    EXPECT_EQ(DecodingLine(c.table, c.base, c.code, 3, scratch), c.line) << c.code;
    EXPECT_FALSE(scratch.Lines().empty());
  }
}

TEST(DecodingLine, CodeRoundingToZeroEndsTheList) {
  StringSink scratch;
  EXPECT_EQ(DecodingLine(CodeTable::kDos, 10, "0.4", 3, scratch), std::nullopt);
  EXPECT_EQ(DecodingLine(CodeTable::kDos, 10, "-0", 3, scratch), std::nullopt);
}

TEST(TextCodingSolvers, WholeTextAndCodesUpToTheFirstZero) {
  StringSink report;
  StringSink scratch;
  SolveEncoding(CodeTable::kWindows, 16, "Hi", 3, report, scratch);
  SolveDecoding(CodeTable::kWindows, 16, {"48", "69", "0", "41"}, 3, report, scratch);
  EXPECT_EQ(report.Lines(), (std::vector<std::string>{"H =  72 = 48", "i = 105 = 69", "48 = H", "69 = i"}));
}

TEST(DecodedCharacter, LowByteOfTheRoundedValueInTheTable) {
  EXPECT_EQ(DecodedCharacter(CodeTable::kWindows, Decimal("65.5")), 'B');
  EXPECT_EQ(DecodedCharacter(CodeTable::kWindows, Decimal("-191")), 'A');
  EXPECT_EQ(DecodedCharacter(CodeTable::kDos, 0x8F), FileText("П")[0]);
}

}  // namespace

}  // namespace radix
