#include "core/code_division.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

TEST(DivisionInCodesTest, WorkedExample) {
  StringSink steps;
  const CodeQuotient result = DivideInCodes({"1.0.011", "0.0.1", "0.0.011", "0.0.100", "1.1.100"}, {3, 18}, steps);
  EXPECT_EQ(result.quotient, "-0.11");
  EXPECT_EQ(result.remainders, (Lines{"0.0.010", "0.0.000"}));
  EXPECT_EQ(steps.Lines(), (Lines{"",
                                  FileText("получим прямые коды чисел:"),
                                  "",
                                  "[A] = 1.0.011",
                                  "[B] = 0.0.1",
                                  "",
                                  FileText("получим знак результата:"),
                                  "",
                                  "1 xor 0 = 1",
                                  "",
                                  FileText("выровняем разряды:"),
                                  "",
                                  "[A] = 0.0.011",
                                  "[B] = 0.0.100",
                                  "",
                                  FileText("получим прямой и дополнительный коды делителя"),
                                  "",
                                  FileText("[B]пк = 0.0.100"),
                                  FileText("[B]дк = 1.1.100"),
                                  "",
                                  "  0.0.110",
                                  "+ 1.1.100",
                                  "---------",
                                  "  0.0.010",
                                  "",
                                  "   0.0.100",
                                  " + 1.1.100",
                                  " ---------",
                                  "   0.0.000",
                                  "",
                                  "",
                                  FileText("окончательный результат равен: -0.11")}));
}

// Every step's addition is a column of codes of one width, one place further
// to the right than the step before, whether it adds the complement code or,
// after a negative remainder, the direct code.
TEST(DivisionInCodesTest, EachStepAddsInAColumnOfItsOwn) {
  StringSink steps;
  DivideInCodes({"0.0.101", "1.0.11", "0.0.101", "0.0.110", "1.1.010"}, {0, 4}, steps);
  const Lines& lines = steps.Lines();
  const auto first = std::find(lines.begin(), lines.end(), FileText("[B]дк = 1.1.010"));
  ASSERT_GE(lines.end() - first, 22);
  EXPECT_EQ(Lines(first + 2, first + 22), (Lines{"  0.1.010",    "+ 1.1.010",    "---------",    "  0.0.100",    "",
                                                 "   0.1.000",   " + 1.1.010",   " ---------",   "   0.0.010",   "",
                                                 "    0.0.100",  "  + 1.1.010",  "  ---------",  "    1.1.110",  "",
                                                 "     1.1.100", "   + 0.0.110", "   ---------", "     0.0.010", ""}));
}

// Codes of 61 characters leave room for 17 steps to the right: the 19th
// step's column begins again at the left margin, and no line passes the page.
TEST(DivisionInCodesTest, TheStairBeginsAgainAtTheLeftMarginBeforeThePage) {
  const std::string zeros(56, '0');
  const std::string divisor = "0.11" + zeros + "1";
  const std::string complement = "1.00" + std::string(56, '1') + "1";
  StringSink steps;
  DivideInCodes({"0.01", "0.11", "0.01" + zeros + "0", divisor, complement}, {20, 20}, steps);
  std::vector<size_t> indents;
  for (const std::string& line : steps.Lines()) {
    EXPECT_LE(line.size(), 80u) << line;
    if (line.find("+ ") != std::string::npos) indents.push_back(line.find('+'));
  }
  std::vector<size_t> stair;
  for (size_t step = 0; step < 20; ++step) stair.push_back(step % 18);
  EXPECT_EQ(indents, stair);
}

// The rows stop at a zero remainder, or once a remainder has come again (the
// start code counts) and the least digits stand, or at the digit limit.
TEST(DivisionInCodesTest, RowsStopAtTheEndAtThePeriodOrAtTheLimit) {
  constexpr int kNoLimit = 1000;
  struct Case {
    DivisionCodes codes;
    CodeRowsStop stop;
    std::string quotient;
  } cases[] = {
      // 1 / 3 = 0.(01): the start code 0.01 comes again after two digits
      {{"0.1", "0.11", "0.01", "0.11", "1.01"}, {3, kNoLimit}, "0.010"},
      {{"0.1", "0.11", "0.01", "0.11", "1.01"}, {0, kNoLimit}, "0.01"},
      {{"0.1", "1.11", "0.01", "0.11", "1.01"}, {6, kNoLimit}, "-0.010101"},
      // 2 / 3 = 0.(10): the remainder after the first digit comes again
      {{"0.10", "0.11", "0.10", "0.11", "1.01"}, {0, kNoLimit}, "0.101"},
      // 1 / 5 = 0.(0011): the start code again after four digits
      {{"0.1", "0.101", "0.001", "0.101", "1.011"}, {3, kNoLimit}, "0.0011"},
      {{"0.1", "0.101", "0.001", "0.101", "1.011"}, {5, kNoLimit}, "0.00110"},
      {{"0.1", "0.101", "0.001", "0.101", "1.011"}, {3, 2}, "0.00"},
      // 3 / 4 ends
      {{"0.11", "0.100", "0.011", "0.100", "1.100"}, {8, kNoLimit}, "0.11"},
      // a zero dividend: the divisor's complement comes again and again
      {{"0.0", "0.0.1", "0.0.0", "0.0.1", "1.1.1"}, {3, kNoLimit}, "0.000"},
  };
  for (const Case& c : cases) {
    StringSink steps;
    const CodeQuotient result = DivideInCodes(c.codes, c.stop, steps);
    EXPECT_EQ(result.quotient, c.quotient) << c.codes.remainder << " / " << c.codes.direct;
    const size_t digits = c.quotient.size() - c.quotient.find('.') - 1;
    EXPECT_EQ(result.remainders.size(), digits);
    EXPECT_EQ(std::count_if(steps.Lines().begin(), steps.Lines().end(),
                            [](const std::string& line) { return line.find('+') != std::string::npos; }),
              static_cast<long>(digits));
  }
}

// The signs are dropped, then the shorter integer part gets zeros on the left and the shorter
// fraction zeros on the right. Thus 0 against -10.1 becomes 00.0 against 10.1.
TEST(DivisionInCodesTest, MagnitudesAreAlignedInTheFrameOfTheCodes) {
  struct Case {
    std::string a, b, aligned_a, aligned_b;
  } cases[] = {
      {".1", "1.", "0.1", "1.0"},  // no digit before the point, no digit after it
      {".0", ".11", "0.00", "0.11"},
      {"-0.011", "0.1", "0.011", "0.100"},
      {"0", "-10.1", "00.0", "10.1"},
  };
  for (const Case& c : cases) {
    const AlignedMagnitudes aligned = AlignForCodes(c.a, c.b);
    EXPECT_EQ(aligned.dividend, c.aligned_a) << c.a << " / " << c.b;
    EXPECT_EQ(aligned.divisor, c.aligned_b) << c.a << " / " << c.b;
  }
}

// The least power of two that makes the divisor larger in magnitude.
TEST(DivisionInCodesTest, TheDivisorIsScaledByTheLeastPowerOfTwoThatMakesItLarger) {
  struct Case {
    Real dividend;
    Real divisor;
    int power;
  } cases[] = {
      {Real(1, 2), -1, 0}, {6, 3, 2}, {3, 3, 1}, {-7, Real(1, 2), 4}, {12, Real(3, 4), 5}, {0, 5, 0}, {9, 2, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScalingPower(c.dividend, c.divisor), c.power) << c.dividend << " / " << c.divisor;
}

TEST(DivisionInCodesTest, APowerOfTwoMovesThePoint) {
  EXPECT_EQ(ShiftPoint("11", 2), "1100");
  EXPECT_EQ(ShiftPoint("1.1", -2), "0.011");
  EXPECT_EQ(ShiftPoint("-0.111", 4), "-1110");
  EXPECT_EQ(ShiftPoint(".1", 1), "1");
  EXPECT_EQ(ShiftPoint("0.00110", 3), "1.1");
  EXPECT_EQ(ShiftPoint("101", 0), "101");
}

TEST(DivisionInCodesTest, TheScalingIsToldAndUndone) {
  StringSink quiet;
  WriteScaling("0.5", "-1", 0, "-1", quiet);
  WriteScalingUndone("0.1", 0, "0.1", quiet);
  EXPECT_TRUE(quiet.Lines().empty());

  StringSink steps;
  WriteScaling("6", "3", 2, "12", steps);
  WriteScalingUndone("0.1", 2, "10", steps);
  EXPECT_EQ(steps.Lines(), (Lines{FileText("так как число 6 по модулю не меньше числа 3, то применим"),
                                  FileText("масштабирующий коэффициент 2 ^ 2"), "", FileText("получим числа: 6 и 12"),
                                  "", "0.1 * 2 ^ 2 = 10"}));

  // Too wide for the page: the sentences broken at their blanks, the
  // equality after its "=".
  const std::string places(40, '1');
  StringSink wide;
  WriteScaling("1" + places, "0.1", 42, "1" + places + "0", wide);
  WriteScalingUndone("0.1" + places, 42, "1" + places + "00", wide);
  EXPECT_EQ(wide.Lines(), (Lines{FileText("так как число 1") + places + FileText(" по модулю не меньше"),
                                 FileText("числа 0.1, то применим"), FileText("масштабирующий коэффициент 2 ^ 42"), "",
                                 FileText("получим числа: 1") + places + FileText(" и"), "1" + places + "0", "",
                                 "0.1" + places + " * 2 ^ 42 =", "= 1" + places + "00"}));
}

}  // namespace

}  // namespace radix
