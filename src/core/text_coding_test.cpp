#include "core/text_coding.h"

#include <gtest/gtest.h>

#include "core/code_pages.h"
#include "core/text_sink.h"

namespace radix {

namespace {

// The characters of a UTF-8 text, in the form SolveEncoding takes.
std::u32string Characters(std::string_view utf8) {
  std::u32string characters;
  // The loop has no step of its own: DecodeUtf8 moves pos past the character it reads.
  for (size_t pos = 0; pos < utf8.size();) characters += DecodeUtf8(utf8, pos);
  return characters;
}

std::vector<std::string> FileLines(const std::vector<std::string>& utf8_lines) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8_lines) lines.push_back(FileText(line));
  return lines;
}

TEST(EncodingLine, CharacterCodeInTheTableAndInTheBase) {
  const struct {
    CodeTable table;
    int base;
    char32_t ch;
    const char* line;  // UTF-8
  } cases[] = {
      {CodeTable::kDos, 16, U'Я', "Я = 159 = 9F"},
      {CodeTable::kWindows, 16, U'Я', "Я = 223 = DF"},
      {CodeTable::kKoi8, 16, U'Я', "Я = 241 = F1"},
      {CodeTable::kKoi8, 2, U'а', "а = 193 = 11000001"},
      {CodeTable::kDos, 16, U'1', "1 =  49 = 31"},
      {CodeTable::kDos, 16, U'Ё', "Ё = 240 = F0"},
      {CodeTable::kWindows, 16, U'ё', "ё = 184 = B8"},
      {CodeTable::kWindows, 10, U'№', "№ = 185 = 185"},
      {CodeTable::kDos, 10, U'№', "№ = 252 = 252"},
      {CodeTable::kDos, 16, U'°', "° = 248 = F8"},
      {CodeTable::kWindows, 16, U'°', "° = 176 = B0"},
      // a DOS pseudographic, which the Windows text of the report lacks, by its Unicode number
      {CodeTable::kDos, 16, U'░', "U+2591 = 176 = B0"},
      {CodeTable::kDos, 2, U'√', "U+221A = 251 = 11111011"},
      {CodeTable::kWindows, 10, U'«', "« = 171 = 171"},
      {CodeTable::kWindows, 10, U'»', "» = 187 = 187"},
      {CodeTable::kWindows, 10, U'—', "— = 151 = 151"},
      {CodeTable::kWindows, 10, U'€', "€ = 136 = 136"},
      // control characters by name: only the name's own line is wider
      {CodeTable::kDos, 16, U' ', "  =  32 = 20"},
      {CodeTable::kDos, 16, U'\x03', "ETX =   3 = 03"},
      {CodeTable::kDos, 16, U'\x1B', "ESC =  27 = 1B"},
      {CodeTable::kDos, 16, U'\x7F', "DEL = 127 = 7F"},
      // codes are bytes: as many digits as 255 has in the base, decimal codes as numbers
      {CodeTable::kWindows, 16, U'\0', "NUL =   0 = 00"},
      {CodeTable::kWindows, 2, U'\0', "NUL =   0 = 00000000"},
      {CodeTable::kWindows, 10, U'\0', "NUL =   0 = 0"},
      {CodeTable::kWindows, 2, U'z', "z = 122 = 01111010"},
      {CodeTable::kWindows, 2, U'п', "п = 239 = 11101111"},
      {CodeTable::kWindows, 2, U' ', "  =  32 = 00100000"},
      {CodeTable::kWindows, 8, U' ', "  =  32 = 040"},
      {CodeTable::kWindows, 8, U'1', "1 =  49 = 061"},
      {CodeTable::kWindows, 3, U'\n', "LF =  10 = 000101"},
      {CodeTable::kWindows, 4, U'A', "A =  65 = 1001"},
      {CodeTable::kWindows, 4, U'\t', "HT =   9 = 0021"},
      {CodeTable::kWindows, 7, U'\t', "HT =   9 = 012"},
      {CodeTable::kWindows, 15, U'\t', "HT =   9 = 009"},
      {CodeTable::kWindows, 10, U'\t', "HT =   9 = 9"},
  };
  for (const auto& c : cases) {
    StringSink scratch;
    EXPECT_EQ(EncodingLine(EncodeCharacter(c.table, c.base, c.ch, 3, scratch)), FileText(c.line)) << c.line;
  }
}

TEST(EncodingLine, ConversionOfTheCodeGoesToTheScratchSink) {
  StringSink scratch;
  // The returned character is ignored here; only the lines left in the sink matter.
  EncodeCharacter(CodeTable::kDos, 2, 'A', 3, scratch);
  EXPECT_EQ(scratch.Lines().back(), FileText("двоичное число равно: 1000001"));
  StringSink zero_scratch;
  EncodeCharacter(CodeTable::kDos, 2, '\0', 3, zero_scratch);
  // Nothing was written, which shows that a zero code never reaches the conversion.
  EXPECT_TRUE(zero_scratch.Lines().empty());
}

TEST(CodeInTable, EachTableHasItsOwnCharacters) {
  EXPECT_EQ(CodeInTable(CodeTable::kDos, U'€'), -1);
  EXPECT_EQ(CodeInTable(CodeTable::kWindows, U'€'), 136);
  EXPECT_EQ(CodeInTable(CodeTable::kWindows, U'░'), -1);
  EXPECT_EQ(CodeInTable(CodeTable::kWindows, U'╬'), -1);
  EXPECT_EQ(CodeInTable(CodeTable::kDos, U'╬'), 206);
  EXPECT_EQ(CodeInTable(CodeTable::kDos, U'\x85'), -1);
  EXPECT_EQ(CodeInTable(CodeTable::kWindows, U'\x85'), -1);
  EXPECT_EQ(CodeInTable(CodeTable::kKoi8, U'€'), -1);
  EXPECT_EQ(CodeInTable(CodeTable::kKoi8, U'ю'), 192);
  EXPECT_EQ(CodeInTable(CodeTable::kKoi8, U'╬'), 190);
}

TEST(DecodingLine, CodeAsTypedAndItsCharacter) {
  const struct {
    CodeTable table;
    int base;
    const char* code;
    const char* line;  // UTF-8
  } cases[] = {
      {CodeTable::kDos, 16, "8F", "8F = П"},
      {CodeTable::kWindows, 16, "CF", "CF = П"},
      {CodeTable::kWindows, 16, "C0", "C0 = А"},
      {CodeTable::kKoi8, 16, "C1", "C1 = а"},
      {CodeTable::kKoi8, 16, "80", "80 = U+2500"},
      {CodeTable::kKoi8, 10, "154", "154 = \u00A0"},
      {CodeTable::kDos, 2, "1000001", "1000001 = A"},
      {CodeTable::kDos, 16, "f1", "f1 = ё"},
      {CodeTable::kWindows, 16, "A8", "A8 = Ё"},
      {CodeTable::kWindows, 10, "185", "185 = №"},
      {CodeTable::kDos, 16, "B0", "B0 = U+2591"},
      {CodeTable::kDos, 16, "CD", "CD = U+2550"},
      {CodeTable::kDos, 16, "F8", "F8 = °"},
      {CodeTable::kWindows, 16, "0d", "0d = CR"},
      {CodeTable::kWindows, 16, "98", "98 = (нет символа)"},
      {CodeTable::kDos, 16, "98", "98 = Ш"},
      {CodeTable::kDos, 16, "7F", "7F = DEL"},
      // with or without leading zeros
      {CodeTable::kDos, 2, "01000001", "01000001 = A"},
      {CodeTable::kDos, 2, "0000000001000001", "0000000001000001 = A"},
      {CodeTable::kWindows, 10, "255", "255 = я"},
      {CodeTable::kWindows, 16, "0ff", "0ff = я"},
      {CodeTable::kWindows, 10, "255.4", "255.4 = я"},
      // half of an odd base rounds up only past it
      {CodeTable::kWindows, 3, "2101.1112", "2101.1112 = A"},
      {CodeTable::kWindows, 3, "2101.111", "2101.111 = @"},
      {CodeTable::kDos, 10, "65.5", "65.5 = B"},
      {CodeTable::kDos, 10, "0.5", "0.5 = SOH"},
  };
  for (const auto& c : cases) {
    StringSink scratch;
    const std::optional<DecodedCode> decoded = DecodeCode(c.table, c.base, c.code, 3, scratch);
    ASSERT_TRUE(decoded) << c.code;
    EXPECT_EQ(DecodingLine(*decoded), FileText(c.line)) << c.code;
    EXPECT_FALSE(scratch.Lines().empty());
  }
}

TEST(DecodingLine, CodeRoundingToZeroEndsTheList) {
  StringSink scratch;
  // 0.4 rounds down to 0, whereas 0.5 in the table above rounds up to 1 and still counts as a
  // code.
  EXPECT_EQ(DecodeCode(CodeTable::kDos, 10, "0.4", 3, scratch), std::nullopt);
  EXPECT_EQ(DecodeCode(CodeTable::kDos, 10, "-0", 3, scratch), std::nullopt);
}

TEST(TextCodingSolvers, EncodingStatesTheTableTheTextAndTheCodes) {
  const struct {
    CodeTable table;
    int base;
    const char* text;                // UTF-8
    std::vector<std::string> lines;  // UTF-8
  } cases[] = {
      {CodeTable::kDos,
       16,
       "Привет",
       {"таблица DOS (CP866), коды в шестнадцатеричной системе", "текст: Привет", "", "П = 143 = 8F", "р = 224 = E0",
        "и = 168 = A8", "в = 162 = A2", "е = 165 = A5", "т = 226 = E2", "", "Ответ: 8F E0 A8 A2 A5 E2"}},
      {CodeTable::kWindows,
       10,
       "«a\n»",
       {"таблица Windows-1251, коды в десятичной системе", "текст: «a<LF>»", "", "« = 171 = 171", "a =  97 = 97",
        "LF =  10 = 10", "» = 187 = 187", "", "Ответ: 171 97 10 187"}},
      {CodeTable::kDos,
       2,
       "░\x7F",
       {"таблица DOS (CP866), коды в двоичной системе", "текст: U+2591<DEL>", "", "U+2591 = 176 = 10110000",
        "DEL = 127 = 01111111", "", "Ответ: 10110000 01111111"}},
      {CodeTable::kKoi8,
       16,
       "Привет",
       {"таблица КОИ-8R, коды в шестнадцатеричной системе", "текст: Привет", "", "П = 240 = F0", "р = 210 = D2",
        "и = 201 = C9", "в = 215 = D7", "е = 197 = C5", "т = 212 = D4", "", "Ответ: F0 D2 C9 D7 C5 D4"}},
      {CodeTable::kWindows,
       8,
       "",
       {"таблица Windows-1251, коды в восьмеричной системе", "текст: (пусто)", "", "Ответ: (пусто)"}},
  };
  for (const auto& c : cases) {
    StringSink report;
    StringSink scratch;
    SolveEncoding(c.table, c.base, Characters(c.text), 3, report, scratch);
    EXPECT_EQ(report.Lines(), FileLines(c.lines)) << c.text;
  }
}

TEST(TextCodingSolvers, DecodingStatesTheCodesUpToTheFirstZeroAndTheText) {
  const struct {
    CodeTable table;
    int base;
    std::vector<std::string> codes;
    std::vector<std::string> lines;  // UTF-8
  } cases[] = {
      {CodeTable::kWindows,
       16,
       {"CF", "F0", "E8", "E2", "E5", "F2", "0", "41"},
       {"таблица Windows-1251, коды в шестнадцатеричной системе", "коды: CF F0 E8 E2 E5 F2", "", "CF = П", "F0 = р",
        "E8 = и", "E2 = в", "E5 = е", "F2 = т", "", "Ответ: Привет"}},
      // the codes of the heading byte wide, the lines as typed
      {CodeTable::kWindows,
       16,
       {"041", "98", "a", "42"},
       {"таблица Windows-1251, коды в шестнадцатеричной системе", "коды: 41 98 0a 42", "", "041 = A",
        "98 = (нет символа)", "a = LF", "42 = B", "", "Ответ: A(нет символа)<LF>B"}},
      {CodeTable::kDos,
       10,
       {"176", "65.50", "0.4"},
       {"таблица DOS (CP866), коды в десятичной системе", "коды: 176 65.5", "", "176 = U+2591", "65.50 = B", "",
        "Ответ: U+2591B"}},
      {CodeTable::kDos,
       2,
       {"1000001", "00000001", "1.1", "0000"},
       {"таблица DOS (CP866), коды в двоичной системе", "коды: 01000001 00000001 00000001.1", "", "1000001 = A",
        "00000001 = SOH", "1.1 = STX", "", "Ответ: A<SOH><STX>"}},
      {CodeTable::kDos,
       16,
       {"0"},
       {"таблица DOS (CP866), коды в шестнадцатеричной системе", "коды: (пусто)", "", "Ответ: (пусто)"}},
  };
  for (const auto& c : cases) {
    StringSink report;
    StringSink scratch;
    SolveDecoding(c.table, c.base, c.codes, 3, report, scratch);
    EXPECT_EQ(report.Lines(), FileLines(c.lines)) << c.codes[0];
  }
}

}  // namespace

}  // namespace radix
