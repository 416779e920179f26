// What the generators of the exercises share: the choices of a kind of task
// and the numbers a teacher would give, drawn from a RandomDraw. Each
// exercise's generator gives the words that its Parse takes after the
// kind's own words (the base, the table, the kind of code): the numbers, or
// the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/machine_codes.h"
#include "core/random_draw.h"
#include "core/real.h"
#include "core/text_coding.h"
#include "exercises/exercise_request.h"

namespace radix {

// The fractions between 0 and 1 of at most four decimal places that a
// generator draws from, held as their denominators (2^a * 5^b, a and b at
// most 4); every fraction of the set is as likely.
struct FractionSet {
  std::vector<int> denominators;
  bool Empty() const { return denominators.empty(); }
};
// Those whose digits in the base end within the precision, or within their
// own decimal places when they have more (the report works at those).
FractionSet EndingFractions(int base, int precision);
// Those whose digits in the base do not end and repeat with a period of at
// most four digits.
FractionSet PeriodicFractions(int base);
// Those of the set with the count of decimal places that most of its
// fractions have, so that every variant's fraction has as many places.
FractionSet OfCommonestPlaces(const FractionSet& fractions);
// A fraction of the set; 0 from an empty one.
Real DrawFraction(RandomDraw& draw, const FractionSet& fractions);

// The whole numbers of decimal_digits digits whose digits in the base are of
// one count or the next: the widest such span, the same for every variant.
struct WholeSpan {
  long long low;
  long long high;
};
WholeSpan DecimalWholes(int base, int decimal_digits);
// A whole number of the span and a fraction of the set.
Real DrawDecimal(RandomDraw& draw, WholeSpan wholes, const FractionSet& fractions);

// A value of at most four decimal places as a decimal in normal form: "12.375", "-5".
std::string DecimalText(const Real& value);
// A numeral of the base: integer_digits digits, the first not 0, and
// fraction_digits after a point, the last not 0.
std::string DrawNumeral(RandomDraw& draw, int base, int integer_digits, int fraction_digits);
// The numeral of a whole number in the base: "1A" for 26 in base 16.
std::string WholeNumeral(int base, long long value);

bool HasLetterDigit(std::string_view numeral);
bool HasZeroDigit(std::string_view numeral);
// The digits of a fraction's period in the base (0 for one that ends) and
// all its digits after the point, before the period and in it.
struct FractionDigits {
  int period = 0;
  int total = 0;
};
FractionDigits DigitsInBase(int base, const Real& value);
// Two different decimals of decimal_digits integer digits (DecimalWholes),
// the first with a fraction of the commonest places that ends in the base
// within the precision, the second too when second_fraction.
DrawnWords DrawDecimalPair(RandomDraw& draw, const Choices& choices, int decimal_digits, bool second_fraction);
// The count of digits that makes a numeral of the base a task: binary needs
// extra more digits than the others.
int DigitsOfBase(int base, int digits, int extra);
// The fewest integer digits from digits on that make numerals of the base,
// times the other choices of a number, many enough for the variants of a test.
int WholeDigitsOfVariety(int base, int digits, size_t other_choices);
// Two different numerals of the base, each of integer_digits digits and
// fraction_digits after the point (DigitsOfBase with two and one more in
// binary); in a base above 10 a letter digit and a 0 among them.
DrawnWords DrawNumeralPair(RandomDraw& draw, int base, int integer_digits, int fraction_digits);
// Whether a pair of numerals of the base above 10 has a letter digit and a 0.
bool HasLetterAndZero(const DrawnWords& numerals);

// A quotient a pupil can finish: its digits end, or repeat with a period of
// at most four, within eight digits after the point.
bool IsGoodQuotient(int base, const Real& quotient);

}  // namespace radix
