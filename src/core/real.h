// Real: the exact rational type of every non-integer value, its operations and
// its one text form. Typed decimals, values of numerals and the results of the
// four operations on them are held without any rounding.
#pragma once

#include <compare>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/big_int.h"

namespace radix {

// An exact fraction in lowest terms, its denominator positive. Like BigInt
// it keeps its number in storage of a fixed size inside the object, so that
// this header needs nothing of the library that does the arithmetic.
class Real {
 public:
  Real();
  Real(long long value);      // NOLINT(google-explicit-constructor): whole numbers are fractions too
  Real(const BigInt& value);  // NOLINT(google-explicit-constructor)
  Real(const BigInt& numerator, const BigInt& denominator);  // denominator above 0
  Real(const Real& other);
  Real(Real&& other) noexcept;
  Real& operator=(const Real& other);
  Real& operator=(Real&& other) noexcept;
  ~Real();

  Real& operator+=(const Real& other);
  Real& operator-=(const Real& other);
  Real& operator*=(const Real& other);
  Real& operator/=(const Real& other);

  friend Real operator-(const Real& x);
  friend Real operator+(const Real& a, const Real& b);
  friend Real operator-(const Real& a, const Real& b);
  friend Real operator*(const Real& a, const Real& b);
  friend Real operator/(const Real& a, const Real& b);
  friend bool operator==(const Real& a, const Real& b);
  friend std::strong_ordering operator<=>(const Real& a, const Real& b);

  friend BigInt numerator(const Real& x);
  friend BigInt denominator(const Real& x);
  friend Real abs(const Real& x);

  friend std::ostream& operator<<(std::ostream& out, const Real& x);

 private:
  friend struct ExactNumbers;
  alignas(16) unsigned char storage_[2 * (kWholeBitsInside / 8 + 16)];
};

Real Int(const Real& x);                      // the fraction dropped towards zero
Real Frac(const Real& x);                     // x - Int(x), with the sign of x
BigInt Trunc(const Real& x);                  // towards zero
BigInt Round(const Real& x);                  // the nearest whole number, halves away from zero
BigInt IntegerPower(int base, int exponent);  // base^exponent, exponent >= 0
// numerator / base^exponent for a base from 2 to 36, brought to lowest terms
// by taking out the primes of the base that both share.
Real OverPowerOfBase(const BigInt& numerator, int base, int exponent);

// The digits after the point of the exact decimal value (2.50 has 1, 1e-5 has
// 5); a value that no decimal fraction ends (1/3) counts as having more than
// any typed one.
int DecimalPlaces(const Real& x);
// The digits after the point that a report works at when neither the
// settings nor --precision say otherwise.
inline constexpr int kDefaultPrecision = 3;
// The precision a report works at, for every face: the setting (or
// --precision), or more when a typed decimal of the report has more places,
// so that no typed digit is dropped.
int WorkingPrecision(int precision, std::initializer_list<Real> decimals);

// The text form with digits places after the point: the exact
// value rounded at the last place, halves away from zero, every digit of the
// integer part written, "-" in front of a negative value even when every
// written digit is 0 (-0.0004 with 3 places is -0.000); zero never has it.
std::string RealToText(const Real& x, int digits);
// The same text of the fraction numerator / denominator, in any terms (the
// denominator above 0): rows that only write a value need no lowest terms.
std::string FractionToText(const BigInt& numerator, const BigInt& denominator, int digits);

// A decimal number in the typed form: an optional sign, digits, an optional
// point ("." or ",") with digits, an optional exponent E or e with a whole
// number from -63 to 63. The value is exact; false when the word is not of
// that form.
bool ParseDecimal(std::string_view word, Real& value);
// Whether the word is of that typed form.
bool IsDecimalForm(std::string_view word);

}  // namespace radix
