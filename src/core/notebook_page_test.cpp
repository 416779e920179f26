// The pages a pupil copies into the notebook, through the core solvers: the
// textbook exercises that once gave pages no teacher accepts, each with the
// lines that must stand in its report and the lines that must not.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/arithmetic_solvers.h"
#include "core/bit_groups.h"
#include "core/convert_from_decimal.h"
#include "core/convert_to_decimal.h"
#include "core/machine_codes.h"
#include "core/text_coding.h"
#include "core/text_sink.h"
#include "testing/exact_values.h"
#include "testing/sink_lines.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;
using Solver = std::function<void(TextSink& report, TextSink& scratch)>;

struct Page {
  const char* exercise;
  Solver solve;
  Lines present;  // each somewhere in the report, in this order
  Lines absent;   // none anywhere in it
};

TypedPair Typed(const char* a, const char* b) { return {a, a, b, b}; }

void ExpectPage(const Page& page) {
  SCOPED_TRACE(page.exercise);
  StringSink report;
  StringSink scratch;
  page.solve(report, scratch);
  const Lines lines = Utf8Lines(report);
  auto next = lines.begin();
  for (const std::string& wanted : page.present) {
    next = std::find(next, lines.end(), wanted);
    EXPECT_NE(next, lines.end()) << "missing or out of order: " << wanted;
    if (next == lines.end()) return;
  }
  for (const std::string& unwanted : page.absent) {
    EXPECT_EQ(std::find(lines.begin(), lines.end(), unwanted), lines.end()) << "present: " << unwanted;
  }
  EXPECT_TRUE(lines.back().starts_with("Ответ: ")) << lines.back();
}

TEST(NotebookPage, ResultsInNormalForm) {
  const Page pages[] = {
      {"add 10 0.5 0.25",
       [](TextSink& r, TextSink& s) { SolveAdditionByDecimal(10, Decimal("0.5"), Decimal("0.25"), 3, r, s); },
       {"  0.75", "Ответ: 0.5 + 0.25 = 0.75 в десятичной системе (0.5 + 0.25 = 0.75)"},
       {"   .75"}},
      {"add 2 0.5 -0.5",
       [](TextSink& r, TextSink& s) { SolveAdditionByDecimal(2, Decimal("0.5"), Decimal("-0.5"), 3, r, s); },
       {"X = 0", "Ответ: 0.1 + (-0.1) = 0 в двоичной системе (0.5 + (-0.5) = 0)"},
       {"X = -0", "    .0", "целая часть двоичного числа равна: -0"}},
      {"add 10 -1.5 1.5 --direct",
       [](TextSink& r, TextSink&) { SolveAdditionDirect(10, Typed("-1.5", "1.5"), 3, r); },
       {"Ответ: -1.5 + 1.5 = 0 в десятичной системе"},
       {"   -.0"}},
      {"multiply 10 -0 5 --direct",
       [](TextSink& r, TextSink&) { SolveMultiplicationDirect(10, Typed("-0", "5"), 3, r); },
       {"окончательный результат равен: 0", "Ответ: 0 * 5 = 0 в десятичной системе"},
       {"окончательный результат равен: -0"}},
      {"multiply 16 1A.8 -2.C --direct",
       [](TextSink& r, TextSink&) { SolveMultiplicationDirect(16, Typed("1A.8", "-2.C"), 3, r); },
       {"окончательный результат равен: -48.E", "Ответ: 1A.8 * (-2.C) = -48.E в шестнадцатеричной системе"},
       {"окончательный результат равен: -48.E0"}},
      {"to-decimal 13 -0",
       [](TextSink& r, TextSink&) { SolveToDecimal(13, "-0", "-0", 3, r); },
       {"X = 0", "Ответ: 0 в тринадцатеричной системе = 0 в десятичной системе"},
       {"X = -0", "X = -()"}},
  };
  for (const Page& page : pages) ExpectPage(page);
}

TEST(NotebookPage, ColumnsStandByThePoint) {
  ExpectPage({"add 2 101101.101 11.1 --direct",
              [](TextSink& r, TextSink&) { SolveAdditionDirect(2, Typed("101101.101", "11.1"), 3, r); },
              {"  101101.101", "+     11.100", "------------", "  110001.001",
               "Ответ: 101101.101 + 11.1 = 110001.001 в двоичной системе"},
              {"        11.1"}});
}

TEST(NotebookPage, TheCornerHoldsTheQuotient) {
  const Page pages[] = {
      {"divide 10 1.52 0.5 --direct",
       [](TextSink& r, TextSink&) { SolveDivisionDirect(10, Typed("1.52", "0.5"), 3, r); },
       {"15.2|5", "--  |3.04", "окончательный результат равен: 3.04", "Ответ: 1.52 / 0.5 = 3.04 в десятичной системе"},
       {"15.2|05", "  .0"}},
      {"divide 10 100 7 --direct",
       [](TextSink& r, TextSink&) { SolveDivisionDirect(10, Typed("100", "7"), 3, r); },
       {"100|7", " 7 |---------", "-- |14.285714", "окончательный результат равен: 14.285714",
        "дробь периодическая: 100 / 7 = 14.(285714)", "Ответ: 100 / 7 = 14.(285714) в десятичной системе"},
       {"---|0"}},
      {"divide 10 100 7",
       [](TextSink& r, TextSink& s) { SolveDivisionByDecimal(10, 100, 7, 3, r, s); },
       {"-- |14.285714", "окончательный результат равен: 14.285714",
        "Ответ: 100 / 7 = 14.(285714) в десятичной системе (100 / 7 = 14.(285714))"},
       {"---|14.2857140"}},
      {"divide 2 10 3",
       [](TextSink& r, TextSink& s) { SolveDivisionByDecimal(2, 10, 3, 3, r, s); },
       {"окончательный результат равен: 11.010101010101010101", "дробь периодическая: 1010 / 11 = 11.(01)",
        "Ответ: 1010 / 11 = 11.(01) в двоичной системе (10 / 3 = 3.(3))"},
       {}},
  };
  for (const Page& page : pages) ExpectPage(page);
}

// The exercises give the solvers the working precision: the most places of
// the setting and of the decimals typed.
TEST(NotebookPage, TypedDigitsAreAllWorked) {
  const Page pages[] = {
      {"to-base 10 3.14159 at precision 3",
       [](TextSink& r, TextSink&) {
         SolveToBase(10, Decimal("3.14159"), WorkingPrecision(3, {Decimal("3.14159")}), r);
       },
       {"дано число: 3.14159", "десятичное число равно: 3.14159",
        "Ответ: 3.14159 в десятичной системе = 3.14159 в десятичной системе"},
       {"дано число: 3.141"}},
      {"to-base 16 99999999999999999999",
       [](TextSink& r, TextSink&) { SolveToBase(16, Decimal("99999999999999999999"), 3, r); },
       {"шестнадцатеричное число равно: 56BC75E2D630FFFFF"},
       {}},
  };
  for (const Page& page : pages) ExpectPage(page);
}

// A sum of numbers of different signs is a difference of magnitudes: a line
// says so before the column, the column's last row has no sign, the answer
// has the signed sum.
TEST(NotebookPage, SumsOfDifferentSignsSayWhatTheyDo) {
  const Page pages[] = {
      {"add 10 -5 3 --direct",
       [](TextSink& r, TextSink&) { SolveAdditionDirect(10, Typed("-5", "3"), 3, r); },
       {"сложим числа:", "", "-5 + 3 = -(5 - 3)", "", "  5", "- 3", "---", "  2",
        "Ответ: -5 + 3 = -2 в десятичной системе"},
       {"  -2"}},
      {"add 10 5 -3 --direct",
       [](TextSink& r, TextSink&) { SolveAdditionDirect(10, Typed("5", "-3"), 3, r); },
       {"5 + (-3) = 5 - 3", "  5", "- 3", "---", "  2", "Ответ: 5 + (-3) = 2 в десятичной системе"},
       {}},
      {"add 2 45.625 -3.5",
       [](TextSink& r, TextSink& s) { SolveAdditionByDecimal(2, Decimal("45.625"), Decimal("-3.5"), 3, r, s); },
       {"101101.101 + (-11.1) = 101101.101 - 11.1", "  101101.101", "-     11.100", "------------", "  101010.001",
        "Ответ: 101101.101 + (-11.1) = 101010.001 в двоичной системе (45.625 + (-3.5) = 42.125)"},
       {}},
      {"add 16 -26.5 15.75",
       [](TextSink& r, TextSink& s) { SolveAdditionByDecimal(16, Decimal("-26.5"), Decimal("15.75"), 3, r, s); },
       {"-1A.8 + F.C = -(1A.8 - F.C)", "  1A.8", "-  F.C", "------", "   A.C",
        "Ответ: -1A.8 + F.C = -A.C в шестнадцатеричной системе (-26.5 + 15.75 = -10.75)"},
       {"  -A.C"}},
      {"add 3 2 -2 --direct",
       [](TextSink& r, TextSink&) { SolveAdditionDirect(3, Typed("2", "-2"), 3, r); },
       {"2 + (-2) = 2 - 2", "  2", "- 2", "---", "  0", "Ответ: 2 + (-2) = 0 в троичной системе"},
       {}},
  };
  for (const Page& page : pages) ExpectPage(page);
}

// A given decimal stands in normal form with every digit typed, whatever the
// precision of the work.
TEST(NotebookPage, GivenNumbersInNormalForm) {
  const Page pages[] = {
      {"to-base 2 0.1",
       [](TextSink& r, TextSink&) { SolveToBase(2, Decimal("0.1"), 3, r); },
       {"дано число: 0.1"},
       {"дано число: 0.100"}},
      {"multiply 10 2.1875 7.5",
       [](TextSink& r, TextSink& s) {
         const Real x = Decimal("2.1875");
         const Real y = Decimal("7.5");
         SolveMultiplicationByDecimal(10, x, y, WorkingPrecision(3, {x, y}), r, s);
       },
       {"даны числа: 2.1875 и 7.5"},
       {"даны числа: 2.1875 и 7.5000"}},
      {"divide-codes 12 0.25",
       [](TextSink& r, TextSink& s) { SolveCodeDivisionByDecimal(12, Decimal("0.25"), 3, r, s); },
       {"даны числа: 12 и 0.25"},
       {"даны числа: 12.000 и 0.250"}},
      {"add 8 -0.5 0 at precision 0",
       [](TextSink& r, TextSink& s) { SolveAdditionByDecimal(8, Decimal("-0.5"), 0, 1, r, s); },
       {"даны числа: -0.5 и 0"},
       {}},
      {"divide 10 5 0.3",
       [](TextSink& r, TextSink& s) { SolveDivisionByDecimal(10, 5, Decimal("0.3"), 3, r, s); },
       {"даны числа: 5 и 0.3"},
       {}},
      {"code direct -5.25",
       [](TextSink& r, TextSink&) { SolveMachineCode(BinaryCodeKind::kDirect, Decimal("-5.25"), 3, r); },
       {"дано число: -5.25"},
       {}},
  };
  for (const Page& page : pages) ExpectPage(page);
}

TEST(NotebookPage, CodesOfBothTablesThroughUnicode) {
  const Page pages[] = {
      {"encode windows 10 №",
       [](TextSink& r, TextSink& s) { SolveEncoding(CodeTable::kWindows, 10, U"№", 3, r, s); },
       {"таблица Windows-1251, коды в десятичной системе", "текст: №", "№ = 185 = 185", "Ответ: 185"},
       {"ь = 252 = 252"}},
      {"encode dos 16 ░",
       [](TextSink& r, TextSink& s) { SolveEncoding(CodeTable::kDos, 16, U"░", 3, r, s); },
       {"таблица DOS (CP866), коды в шестнадцатеричной системе", "U+2591 = 176 = B0", "Ответ: B0"},
       {"° = 176 = B0"}},
  };
  for (const Page& page : pages) ExpectPage(page);
}

TEST(NotebookPage, EveryAnswerNamesWhatWasAsked) {
  const Page pages[] = {
      {"code direct -45",
       [](TextSink& r, TextSink&) { SolveMachineCode(BinaryCodeKind::kDirect, -45, 3, r); },
       {"Ответ: прямой код числа -45: 1.101101; в 8-разрядной ячейке: 10101101"},
       {}},
      {"code inverse -45",
       [](TextSink& r, TextSink&) { SolveMachineCode(BinaryCodeKind::kInverse, -45, 3, r); },
       {"Ответ: обратный код числа -45: 1.010010; в 8-разрядной ячейке: 11010010"},
       {}},
      {"code complement -45",
       [](TextSink& r, TextSink&) { SolveMachineCode(BinaryCodeKind::kComplement, -45, 3, r); },
       {"Ответ: дополнительный код числа -45: 1.010011; в 8-разрядной ячейке: 11010011"},
       {}},
      {"divide-codes 5 2",
       [](TextSink& r, TextSink& s) { SolveCodeDivisionByDecimal(5, 2, 3, r, s); },
       {"Ответ: 101 / 10 = 10.1 в двоичной системе (5 / 2 = 2.5)"},
       {}},
  };
  for (const Page& page : pages) ExpectPage(page);
}

TEST(NotebookPage, PeriodsAndGroupsShown) {
  const Page pages[] = {
      {"to-base 2 0.1",
       [](TextSink& r, TextSink&) { SolveToBase(2, Decimal("0.1"), 3, r); },
       {"0.200|0", "0.400|0", "0.800|0", "0.600|1", "0.200|1", "", "двоичное число равно: 0.00011",
        "дробь периодическая: 0.1 = 0.0(0011)", "Ответ: 0.1 в десятичной системе = 0.0(0011) в двоичной системе"},
       {"двоичное число равно: 0.000110011001100110"}},
      {"bin-to-hex 101101.01",
       [](TextSink& r, TextSink&) { SolveBinaryToOctalHex(16, "101101.01", "101101.01", r); },
       {"0010 1101 . 0100", "   2    D .    4", "X = 2D.4",
        "Ответ: 101101.01 в двоичной системе = 2D.4 в шестнадцатеричной системе"},
       {}},
      {"oct-to-bin 17.4",
       [](TextSink& r, TextSink&) { SolveOctalHexToBinary(8, "17.4", "17.4", r); },
       {"  1   7 .   4", "001 111 . 100", "X = 1111.1",
        "Ответ: 17.4 в восьмеричной системе = 1111.1 в двоичной системе"},
       {}},
  };
  for (const Page& page : pages) ExpectPage(page);
}

}  // namespace

}  // namespace radix
