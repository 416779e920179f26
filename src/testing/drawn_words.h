// What the generators' table tests share: many draws of one kind of task,
// and the shapes of the numbers drawn.
#pragma once

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/convert_to_decimal.h"
#include "core/numeral.h"
#include "exercises/arithmetic_operands.h"
#include "exercises/number_drawing.h"
#include "exercises/phrases.h"

namespace radix {

inline constexpr int kDrawsOfATest = 10000;

// Calls check with each of kDrawsOfATest draws of the generator from one
// seed; gives how many different ones there were.
template <typename Check>
size_t ForEachDraw(DrawnWords (*generate)(RandomDraw&, const Choices&), const Choices& choices, Check check) {
  RandomDraw draw(20240901);
  std::set<DrawnWords> different;
  for (int i = 0; i < kDrawsOfATest; ++i) {
    const DrawnWords words = generate(draw, choices);
    check(words);
    different.insert(words);
  }
  return different.size();
}

// The digits before the point, the sign left out.
inline int IntegerDigits(const std::string& numeral) { return static_cast<int>(IntegerLength(WithoutSign(numeral))); }
inline int FractionDigitCount(const std::string& numeral) { return static_cast<int>(FractionLength(numeral)); }

// Numerals of an operation on numerals of the base: low to high integer
// digits and at most two after the point; a letter digit and a 0 among them
// in a base above 10.
inline void ExpectGoodNumeralPair(int base, const DrawnWords& words, int low, int high) {
  for (const std::string& numeral : words) {
    EXPECT_TRUE(IntegerDigits(numeral) >= low && IntegerDigits(numeral) <= high) << numeral;
    EXPECT_LE(FractionDigitCount(numeral), 2) << numeral;
  }
  if (base > 10) {
    EXPECT_TRUE(HasLetterAndZero(words)) << words[0] << " " << words[1];
  }
}

// Decimals of an operation by way of decimal: low to high integer digits, at
// most four places, digits in the base that end within the working precision.
inline void ExpectGoodDecimalPair(int base, const Operands& operands, int low, int high) {
  for (const Real& value : {operands.decimals.x, operands.decimals.y}) {
    const std::string decimal = DecimalText(value);
    EXPECT_TRUE(IntegerDigits(decimal) >= low && IntegerDigits(decimal) <= high) << decimal;
    EXPECT_LE(FractionDigitCount(decimal), 4) << decimal;
    const FractionDigits digits = DigitsInBase(base, value);
    EXPECT_EQ(digits.period, 0) << decimal;
    EXPECT_LE(digits.total, operands.precision) << decimal;
  }
}

// Whether a drawn text is of kTextLength characters: a phrase of the list,
// or a word of the list with a blank and a digit from 2 to 9 after it.
inline bool IsDrawnText(const std::string& text) {
  const std::set<std::string> listed(Phrases().begin(), Phrases().end());
  size_t characters = 0;
  for (unsigned char byte : text) characters += (byte & 0xC0) != 0x80;
  if (characters != kTextLength) return false;
  if (listed.contains(text)) return true;
  const size_t blank = text.rfind(' ');
  return blank + 2 == text.size() && text.back() >= '2' && text.back() <= '9' && listed.contains(text.substr(0, blank));
}

}  // namespace radix
