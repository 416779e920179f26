/*
 * Checks the numeral helpers on edge cases such as a missing sign, a point with no digits on one
 * side and empty text. Tables pair an input with its expected result, and a failed table check
 * prints the input. The writers are tested together on one line of a StringSink.
 */
#include "core/numeral.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"

namespace radix {

namespace {

TEST(Numeral, SignAndParts) {
  std::string numeral = "-101.01";
  EXPECT_TRUE(TakeSign(numeral));
  EXPECT_EQ(numeral, "101.01");
  EXPECT_FALSE(TakeSign(numeral));
  EXPECT_EQ(numeral, "101.01");
  std::string empty;
  EXPECT_FALSE(TakeSign(empty));

  // Only the first point divides: "1.0.11" has 1 character before it and 4 after, the second point
  // among them.
  const struct {
    const char* numeral;
    size_t integer, fraction;
  } cases[] = {{"101.01", 3, 2}, {"101", 3, 0}, {".1", 0, 1}, {"12.", 2, 0}, {"1.0.11", 1, 4}, {"", 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(IntegerLength(c.numeral), c.integer) << c.numeral;
    EXPECT_EQ(FractionLength(c.numeral), c.fraction) << c.numeral;
  }
}

TEST(Numeral, NormalFormOfResults) {
  const struct {
    const char* numeral;
    const char* normal;
  } cases[] = {{".75", "0.75"}, {"-.0", "0"},        {"-0", "0"},      {"15.", "15"},  {"-48.E0", "-48.E"},
               {"01", "1"},     {"", "0"},           {"-", "0"},       {"0.000", "0"}, {"-0.5", "-0.5"},
               {"100", "100"},  {"00.0100", "0.01"}, {"-A.8", "-A.8"}, {".", "0"},     {"-001100.0110", "-1100.011"}};
  for (const auto& c : cases) EXPECT_EQ(NormalNumeral(c.numeral), c.normal) << c.numeral;
}

TEST(Numeral, RepeatedCharactersWriteNothingForNoCount) {
  StringSink sink;
  WriteBlanks(sink, 3);
  WriteRepeated(sink, 2, '-');
  // Neither the zero nor the negative count may add to the 3 blanks and 2 dashes.
  WriteRepeated(sink, 0, '*');
  WriteBlanks(sink, -4);
  sink.WriteLine("|");
  EXPECT_EQ(sink.Lines(), (std::vector<std::string>{"   --|"}));
}

}  // namespace

}  // namespace radix
