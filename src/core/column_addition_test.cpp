#include "core/column_addition.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/code_pages.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

// The column is right-aligned as strings, two wider than the longer operand;
// signs count in the lengths and a longer sum stands unindented.
TEST(ColumnAdditionTest, Layouts) {
  struct Case {
    int base;
    std::string a;
    std::string b;
    Lines column;
    std::string sum;
  };
  const std::string ones(200, '1');
  const Case cases[] = {
      {10, "1.5", "10", {"  1.5", "   10", "-----", " 11.5"}, "11.5"},
      {10, "1234", "0.0001", {"    1234", "  0.0001", "--------", "1234.0001"}, "1234.0001"},
      {10, "-5", "3", {"  -5", "   3", "----", "  -2"}, "-2"},
      {10, "-5", "5", {"  -5", "   5", "----", "  -0"}, "-0"},
      {10, "0.5", "0.25", {"   0.5", "  0.25", "------", "   .75"}, ".75"},
      {16, "-1a.8", "f.c", {"  -1a.8", "    f.c", "-------", "   -A.C"}, "-A.C"},
      {2,
       ones,
       "1",
       {"  " + ones, std::string(201, ' ') + "1", std::string(202, '-'), " 1" + std::string(200, '0')},
       "1" + std::string(200, '0')},
  };
  for (const Case& c : cases) {
    StringSink steps;
    EXPECT_EQ(AddInColumn(c.base, c.a, c.b, steps), c.sum);
    Lines lines = {FileText("сложим числа:"), ""};
    lines.insert(lines.end(), c.column.begin(), c.column.end());
    EXPECT_EQ(steps.Lines(), lines) << c.a << " + " << c.b;
  }
}

}  // namespace

}  // namespace radix
