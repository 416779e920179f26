#include "core/column_addition.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

// The points stand in one column, every row filled to the longer fraction; a
// sum of different signs is said first to be the larger magnitude less the
// smaller, the sum's sign outside the brackets, and its column ends in their
// difference without a sign. A zero has no sign: with it the sum is one of "+".
TEST(ColumnAdditionTest, RowsStandByThePoint) {
  struct Case {
    int base;
    std::string a;
    std::string b;
    std::string said;  // the line before the column, or none
    Lines column;
    std::string sum;
  };
  const std::string ones(200, '1');
  const Case cases[] = {
      {2, "101101.101", "11.1", "", {"  101101.101", "+     11.100", "------------", "  110001.001"}, "110001.001"},
      {10, "0.5", "0.25", "", {"  0.50", "+ 0.25", "------", "  0.75"}, "0.75"},
      {10, "-5", "3", "-5 + 3 = -(5 - 3)", {"  5", "- 3", "---", "  2"}, "-2"},
      {10, "5", "-3", "5 + (-3) = 5 - 3", {"  5", "- 3", "---", "  2"}, "2"},
      {2,
       "101101.101",
       "-11.1",
       "101101.101 + (-11.1) = 101101.101 - 11.1",
       {"  101101.101", "-     11.100", "------------", "  101010.001"},
       "101010.001"},
      {2, "0.1", "-0.1", "0.1 + (-0.1) = 0.1 - 0.1", {"  0.1", "- 0.1", "-----", "  0.0"}, "0"},
      {10, "-1.5", "1.5", "-1.5 + 1.5 = 1.5 - 1.5", {"  1.5", "- 1.5", "-----", "  0.0"}, "0"},
      {10, "-1.5", "-2.25", "", {"  -1.50", "+ -2.25", "-------", "  -3.75"}, "-3.75"},
      {16, "FF.8", "-1.C", "FF.8 + (-1.C) = FF.8 - 1.C", {"  FF.8", "-  1.C", "------", "  FD.C"}, "FD.C"},
      {10, "99.99", "0.01", "", {"   99.99", "+   0.01", "--------", "  100.00"}, "100"},
      {10, "5", "-12.5", "5 + (-12.5) = -(12.5 - 5)", {"  12.5", "-  5.0", "------", "   7.5"}, "-7.5"},
      {10, "-5", "5", "-5 + 5 = 5 - 5", {"  5", "- 5", "---", "  0"}, "0"},
      {10, "-0.010", "00.02", "-0.01 + 0.02 = 0.02 - 0.01", {"  00.020", "-  0.010", "--------", "   0.010"}, "0.01"},
      {10, "0", "-3", "", {"   0", "+ -3", "----", "  -3"}, "-3"},
      {10, "-0.0", "3", "", {"  -0.0", "+  3.0", "------", "   3.0"}, "3"},
      {10, "0.25", "0.75", "", {"  0.25", "+ 0.75", "------", "  1.00"}, "1"},
      {10, "1234", "0.0001", "", {"  1234.0000", "+    0.0001", "-----------", "  1234.0001"}, "1234.0001"},
      {10, "15.", "3", "", {"  15", "+  3", "----", "  18"}, "18"},
      {16, "-1a.8", "f.c", "-1a.8 + f.c = -(1a.8 - f.c)", {"  1a.8", "-  f.c", "------", "   A.C"}, "-A.C"},
      {2,
       ones,
       "1",
       "",
       {"   " + ones, "+" + std::string(201, ' ') + "1", std::string(203, '-'), "  1" + std::string(200, '0')},
       "1" + std::string(200, '0')},
  };
  for (const Case& c : cases) {
    StringSink steps;
    EXPECT_EQ(AddInColumn(c.base, c.a, c.b, steps), c.sum) << c.a << " + " << c.b;
    Lines lines = {FileText("сложим числа:"), ""};
    if (!c.said.empty()) lines.insert(lines.end(), {c.said, ""});
    lines.insert(lines.end(), c.column.begin(), c.column.end());
    EXPECT_EQ(steps.Lines(), lines) << c.a << " + " << c.b;
  }
}

// Too wide for the page, the line before the column goes on below, broken
// after its "=" and before the signs of the operations.
TEST(ColumnAdditionTest, AWideSubtractionIsSaidOverLines) {
  const std::string a = "12345678901234567890123456789012345678901234567890.5";
  const std::string b = "98765432109876543210.25";
  StringSink steps;
  EXPECT_EQ(AddInColumn(10, "-" + a, b, steps), "-12345678901234567890123456788913580246791358024680.25");
  EXPECT_EQ(Lines(steps.Lines().begin() + 2, steps.Lines().begin() + 7),
            (Lines{"-" + a, "+ " + b + " =", "= -(" + a, "- " + b + ")", ""}));
}

TEST(ColumnAdditionTest, AColumnStandsAfterItsIndent) {
  StringSink steps;
  // The indent moves the rule as well as the rows. Its length stays 9, the 7 characters of a code
  // and the two places at the left.
  WriteColumn({"0.0.110", '+', "1.1.100", "0.0.010"}, 3, steps);
  EXPECT_EQ(steps.Lines(), (Lines{"     0.0.110", "   + 1.1.100", "   ---------", "     0.0.010"}));
}

}  // namespace

}  // namespace radix
