#include "exercises/number_drawing.h"

#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "core/convert_from_decimal.h"
#include "exercises/addition.h"
#include "exercises/bit_group_conversions.h"
#include "exercises/division.h"
#include "exercises/division_in_codes.h"
#include "exercises/multiplication.h"
#include "exercises/to_base.h"
#include "exercises/to_decimal.h"
#include "testing/drawn_words.h"

namespace radix {

namespace {

// The integer digits of a whole number's numeral in the base.
int IntegerDigitsInBase(int base, const Real& value) {
  return IntegerDigits(WholeNumeral(base, numerator(Int(abs(value))).ToInt()));
}

// Equal work: over all the draws, the number at each place has one count of
// integer digits and one of fraction digits in the base in which the pupil
// works it; one given in decimal (to be converted) has one count of decimal
// digits, and its integer digits in the base are of one count or the next. No
// number is 0 or 1, no two of a task are equal, and a test of 99 variants
// finds as many different tasks.
TEST(EqualWorkTest, EveryPlaceOfEveryGeneratorHasOneSize) {
  struct Row {
    const char* name;
    DrawnWords (*generate)(RandomDraw&, const Choices&);
    Choices choices;
    int worked_base;    // the base of the numbers as the pupil works them
    bool from_decimal;  // given in decimal, converted by the pupil
  };
  const Row rows[] = {
      {"to-base:2", DrawToBase, {.base = 2}, 2, true},
      {"to-base:3", DrawToBase, {.base = 3}, 3, true},
      {"to-base:16", DrawToBase, {.base = 16}, 16, true},
      {"to-base:36", DrawToBase, {.base = 36}, 36, true},
      {"to-base:2:periodic", DrawToBase, {.base = 2, .periodic = true}, 2, true},
      {"to-base:7:periodic", DrawToBase, {.base = 7, .periodic = true}, 7, true},
      {"to-decimal:2", DrawToDecimal, {.base = 2}, 2, false},
      {"to-decimal:3", DrawToDecimal, {.base = 3}, 3, false},
      {"to-decimal:16", DrawToDecimal, {.base = 16}, 16, false},
      {"to-decimal:36", DrawToDecimal, {.base = 36}, 36, false},
      {"bin-to-oct", DrawBinaryToOctal, {}, 2, false},
      {"bin-to-hex", DrawBinaryToHex, {}, 2, false},
      {"oct-to-bin", DrawOctalToBinary, {}, 8, false},
      {"hex-to-bin", DrawHexToBinary, {}, 16, false},
      {"add:2", DrawAddition, {.base = 2}, 2, true},
      {"add:16", DrawAddition, {.base = 16}, 16, true},
      {"add:2:direct", DrawAddition, {.base = 2, .direct = true}, 2, false},
      {"add:3:direct", DrawAddition, {.base = 3, .direct = true}, 3, false},
      {"add:16:direct", DrawAddition, {.base = 16, .direct = true}, 16, false},
      {"multiply:2", DrawMultiplication, {.base = 2}, 2, true},
      {"multiply:8", DrawMultiplication, {.base = 8}, 8, true},
      {"multiply:2:direct", DrawMultiplication, {.base = 2, .direct = true}, 2, false},
      {"multiply:3:direct", DrawMultiplication, {.base = 3, .direct = true}, 3, false},
      {"multiply:16:direct", DrawMultiplication, {.base = 16, .direct = true}, 16, false},
      {"divide:2", DrawDivision, {.base = 2}, 2, true},
      {"divide:16", DrawDivision, {.base = 16}, 16, true},
      {"divide:2:direct", DrawDivision, {.base = 2, .direct = true}, 2, false},
      {"divide:3:direct", DrawDivision, {.base = 3, .direct = true}, 3, false},
      {"divide:16:direct", DrawDivision, {.base = 16, .direct = true}, 16, false},
      {"divide-codes", DrawCodeDivision, {.base = 2}, 2, true},
      {"divide-codes:direct", DrawCodeDivision, {.base = 2, .direct = true}, 2, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::map<size_t, std::set<std::pair<int, int>>> sizes;  // by place: integer and fraction digits
    std::map<size_t, std::set<int>> digits_in_base;         // by place, of a number given in decimal
    const size_t different = ForEachDraw(row.generate, row.choices, [&](const DrawnWords& words) {
      const int given_base = row.from_decimal ? 10 : row.worked_base;
      for (size_t place = 0; place < words.size(); ++place) {
        const std::string& word = words[place];
        sizes[place].insert({IntegerDigits(word), FractionDigitCount(word)});
        const Real value = NumeralValue(given_base, word);
        EXPECT_TRUE(value != 0 && abs(value) != 1) << word;
        if (row.from_decimal) digits_in_base[place].insert(IntegerDigitsInBase(row.worked_base, value));
      }
      if (words.size() == 2) {
        EXPECT_NE(NumeralValue(given_base, words[0]), NumeralValue(given_base, words[1]));
      }
    });
    for (const auto& [place, shapes] : sizes) {
      EXPECT_EQ(shapes.size(), 1u) << "place " << place << ": " << shapes.size() << " sizes, from "
                                   << shapes.begin()->first << "." << shapes.begin()->second << " to "
                                   << shapes.rbegin()->first << "." << shapes.rbegin()->second;
    }
    for (const auto& [place, counts] : digits_in_base) {
      EXPECT_LE(*counts.rbegin() - *counts.begin(), 1) << "place " << place;
    }
    EXPECT_GE(different, 99u);
  }
}

}  // namespace

}  // namespace radix
