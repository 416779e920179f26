/*
 * Checks the binary division in codes, both the quotient it returns and the lines it writes,
 * together with the two preparations a caller makes: aligning the magnitudes and scaling the
 * divisor. The division tests pass ready-made codes in the order of DivisionCodes (dividend,
 * divisor, remainder, direct, complement), so they depend neither on the alignment nor on the
 * making of a complement code. The written lines are gathered in a StringSink and compared as
 * Windows-table bytes, which is why Russian text goes through FileText.
 */
#include "core/code_division.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

// Here -3/8 is divided by 1/2. The remainder 0.0.011 shifts to 0.0.110, and adding 1.1.100 leaves
// 0.0.010 once the carry out of the sign digit is dropped, so the digit is 1. The next shift gives
// 0.0.100, the sum is zero, the digit is again 1 and the division stops well before 18 digits.
TEST(DivisionInCodesTest, WorkedExample) {
  StringSink steps;
  const CodeQuotient result = DivideInCodes({"1.0.011", "0.0.1", "0.0.011", "0.0.100", "1.1.100"}, 18, steps);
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
  // In eighths, 5 is divided by 6. The doubled remainders 10 and 8 less 6 leave 4 and 2, then 4
  // less 6 leaves -2, written 1.1.110. That negative remainder doubles to -4, and the direct code
  // brings it back to 2.
  DivideInCodes({"0.0.101", "1.0.11", "0.0.101", "0.0.110", "1.1.010"}, 4, steps);
  const Lines& lines = steps.Lines();
  const auto first = std::find(lines.begin(), lines.end(), FileText("[B]дк = 1.1.010"));
  // The heading found, the empty line after it and four blocks of five lines make 22. The check
  // must stop the test, since the range taken next would otherwise run past the end of the lines.
  ASSERT_GE(lines.end() - first, 22);
  EXPECT_EQ(Lines(first + 2, first + 22), (Lines{"  0.1.010",    "+ 1.1.010",    "---------",    "  0.0.100",    "",
                                                 "   0.1.000",   " + 1.1.010",   " ---------",   "   0.0.010",   "",
                                                 "    0.0.100",  "  + 1.1.010",  "  ---------",  "    1.1.110",  "",
                                                 "     1.1.100", "   + 0.0.110", "   ---------", "     0.0.010", ""}));
}

// After a negative remainder the direct code is added, after another the complement code.
TEST(DivisionInCodesTest, DigitsUntilTheLimitOrAZeroRemainder) {
  // The digits field counts remainders, one for each digit after the point. For 1/2 by 3/4 the
  // remainders 0.0.01 and 1.1.11 take turns, so the digits 1 and 0 do too and only the limit ends
  // the division. The last case, with both signs negative, has 0.1.0 plus 1.1.0 giving zero at
  // once, hence one digit under a limit of 18.
  struct Case {
    DivisionCodes codes;
    int limit;
    size_t digits;
    std::string quotient;
  } cases[] = {
      {{"0.0.1", "0.0.11", "0.0.10", "0.0.11", "1.1.01"}, 18, 18, "0.101010101010101010"},
      {{"0.0.1", "1.0.11", "0.0.10", "0.0.11", "1.1.01"}, 18, 18, "-0.101010101010101010"},
      {{"0.0.1", "0.0.11", "0.0.10", "0.0.11", "1.1.01"}, 1, 1, "0.1"},
      // the remainder of a zero dividend never becomes zero
      {{"0.0", "0.0.1", "0.0.0", "0.0.1", "1.1.1"}, 18, 18, "0.000000000000000000"},
      // equal magnitudes: the quotient is all ones
      {{"0.0.1", "1.0.1", "0.0.1", "0.0.1", "1.1.1"}, 18, 18, "-0.111111111111111111"},
      {{"1.0.1", "1.1", "0.0.1", "0.1.0", "1.1.0"}, 18, 1, "0.1"},
  };
  for (const Case& c : cases) {
    StringSink steps;
    const CodeQuotient result = DivideInCodes(c.codes, c.limit, steps);
    EXPECT_EQ(result.quotient, c.quotient);
    EXPECT_EQ(result.remainders.size(), c.digits);
    // No heading or code has a plus sign, so the lines with one are the additions, and their
    // number must match the digits.
    EXPECT_EQ(std::count_if(steps.Lines().begin(), steps.Lines().end(),
                            [](const std::string& line) { return line.find('+') != std::string::npos; }),
              static_cast<long>(c.digits));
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

// Magnitudes are compared, so a divisor of -1 is already large enough for 1/2; the coefficient
// stays 1 and no line is written.
TEST(DivisionInCodesTest, TheDivisorIsScaledByTensUntilNotSmaller) {
  const DivisorScaling none = ScaleDivisor(Real(1, 2), -1);
  EXPECT_EQ(none.y, -1);
  EXPECT_EQ(none.coefficient, 1);
  StringSink quiet;
  WriteScaling(Real(1, 2), none, quiet);
  EXPECT_TRUE(quiet.Lines().empty());

  // The divisor goes from 3 to 30 to 300, the first value not below 250. The 3.000 in the text is
  // worked back as 300 divided by the coefficient 100.
  const DivisorScaling scaling = ScaleDivisor(-250, 3);
  EXPECT_EQ(scaling.y, 300);
  EXPECT_EQ(scaling.coefficient, 100);
  StringSink steps;
  WriteScaling(-250, scaling, steps);
  EXPECT_EQ(steps.Lines(),
            (Lines{FileText("так как число -250.000 по модулю больше числа 3.000, то применим"),
                   FileText("масштабирующий коэффициент 100"), "", FileText("получим числа: -250.000 и 300.000"), ""}));
}

}  // namespace

}  // namespace radix
