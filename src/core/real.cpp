#include "core/real.h"

#include <algorithm>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/exact_numbers.h"

namespace radix {

namespace {

using N = ExactNumbers;

// The largest size of a typed exponent, in either direction; it bounds the powers of ten that
// ParseDecimal has to build.
constexpr int kMostExponent = 63;

// The primes of the bases from 2 to 36.
constexpr int kPrimesOfBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A word of the typed decimal form taken apart: the mantissa as digits with
// at most one point (never empty of digits), and the power of ten.
struct DecimalWord {
  bool negative = false;
  std::string mantissa;
  int exponent = 0;
};

// Reads from left to right: sign, digits, point or comma, digits, exponent. On failure parts may
// be half filled, so callers must not use it then.
bool ReadDecimalWord(std::string_view word, DecimalWord& parts) {
  size_t pos = 0;
  auto at = [&](char a, char b) { return pos < word.size() && (word[pos] == a || word[pos] == b); };
  auto at_digit = [&] { return pos < word.size() && IsDigit(word[pos]); };
  if (at('+', '-')) parts.negative = word[pos++] == '-';

  // Counts the digits on both sides of the point, so "5." and ".5" both pass.
  size_t digit_count = 0;
  for (; at_digit(); ++digit_count) parts.mantissa += word[pos++];
  bool point = at('.', ',');
  if (point) {
    parts.mantissa += word[pos++];
    for (; at_digit(); ++digit_count) parts.mantissa += word[pos++];
  }
  if (!point && digit_count == 0) return false;
  // A point alone reads as zero.
  if (digit_count == 0) parts.mantissa = "0";

  if (at('E', 'e')) {
    ++pos;
    bool exponent_negative = false;
    if (at('+', '-')) exponent_negative = word[pos++] == '-';
    // An exponent letter needs at least one digit after it: "1e" and "1e+" are refused.
    if (!at_digit()) return false;
    for (; at_digit(); ++pos) {
      parts.exponent = parts.exponent * 10 + (word[pos] - '0');
      // Tested after each digit, so the int cannot overflow however long the exponent is: the
      // largest value reached is 63 * 10 + 9 = 639.
      if (parts.exponent > kMostExponent) return false;
    }
    if (exponent_negative) parts.exponent = -parts.exponent;
  }
  // Anything left over, such as a second point or a blank, makes the whole word invalid.
  return pos == word.size();
}

// Brings a fraction with a denominator other than 0 to lowest terms, its denominator positive.
void Reduce(Ratio& x) {
  // For a numerator of 0 the divisor is the denominator's size, so zero is held as 0/1 and
  // compares equal to other zeros.
  const Whole common = gcd(x.numerator, x.denominator);
  if (common != 1) {
    x.numerator /= common;
    x.denominator /= common;
  }
  if (x.denominator < 0) {
    x.numerator = -x.numerator;
    x.denominator = -x.denominator;
  }
}

// a/b + c/d over the least common multiple of b and d; what the sum shares
// with it divides gcd(b, d).
void Add(Ratio& x, const Ratio& y, bool subtract) {
  // For 1/6 + 1/10 the common divisor is 2, the numerator 1 * 5 + 1 * 3 = 8. That shares 2 with
  // the divisor, which leaves 4 over 3 * 5, or 4/15.
  Whole common = gcd(x.denominator, y.denominator);
  x.denominator /= common;
  const Whole y_part = y.denominator / common;
  if (subtract) {
    x.numerator = x.numerator * y_part - y.numerator * x.denominator;
  } else {
    x.numerator = x.numerator * y_part + y.numerator * x.denominator;
  }
  common = gcd(x.numerator, common);
  x.numerator /= common;
  x.denominator *= y.denominator / common;
}

// a/b * c/d with the common divisors of a and d, and of c and b, taken out first.
void Multiply(Ratio& x, const Whole& numerator, const Whole& denominator) {
  // With both fractions in lowest terms the product needs no Reduce: 4/9 * 3/8 loses 4 and 3
  // crosswise and gives 1/6.
  const Whole first = gcd(x.numerator, denominator);
  const Whole second = gcd(numerator, x.denominator);
  x.numerator = (x.numerator / first) * (numerator / second);
  x.denominator = (x.denominator / second) * (denominator / first);
  // Happens when operator/= passes the numerator of a negative divisor as the denominator.
  if (x.denominator < 0) {
    x.numerator = -x.numerator;
    x.denominator = -x.denominator;
  }
}

}  // namespace

Real::Real() {
  N::Fits<Ratio, Real>();
  new (storage_) Ratio();
}
// A whole number over 1 is already in lowest terms, so this constructor and the next skip Reduce.
Real::Real(long long value) { new (storage_) Ratio{value, 1}; }
Real::Real(const BigInt& value) { new (storage_) Ratio{N::Of(value), 1}; }
// The denominator may be negative or share divisors with the numerator, but must not be 0.
Real::Real(const BigInt& numerator, const BigInt& denominator) {
  new (storage_) Ratio{N::Of(numerator), N::Of(denominator)};
  Reduce(N::Of(*this));
}
Real::Real(const Real& other) { new (storage_) Ratio(N::Of(other)); }
// The other Real still holds a live Ratio after the move, and its destructor ends it as usual.
Real::Real(Real&& other) noexcept { new (storage_) Ratio(std::move(N::Of(other))); }
Real& Real::operator=(const Real& other) {
  N::Of(*this) = N::Of(other);
  return *this;
}
Real& Real::operator=(Real&& other) noexcept {
  N::Of(*this) = std::move(N::Of(other));
  return *this;
}
// The Ratio was made by placement new, so it has to be destroyed by hand.
Real::~Real() { N::Of(*this).~Ratio(); }

Real& Real::operator+=(const Real& other) {
  Add(N::Of(*this), N::Of(other), false);
  return *this;
}
Real& Real::operator-=(const Real& other) {
  Add(N::Of(*this), N::Of(other), true);
  return *this;
}
Real& Real::operator*=(const Real& other) {
  Multiply(N::Of(*this), N::Of(other).numerator, N::Of(other).denominator);
  return *this;
}
Real& Real::operator/=(const Real& other) {
  // Zero has no reciprocal, so it is refused before Multiply takes the swapped numerator as a
  // denominator.
  if (N::Of(other).numerator == 0) throw std::domain_error("division of a fraction by zero");
  Multiply(N::Of(*this), N::Of(other).denominator, N::Of(other).numerator);
  return *this;
}

Real operator-(const Real& x) { return N::Made(Ratio{-N::Of(x).numerator, N::Of(x).denominator}); }
// The operators work on a copy of the left operand, so neither argument changes.
Real operator+(const Real& a, const Real& b) { return Real(a) += b; }
Real operator-(const Real& a, const Real& b) { return Real(a) -= b; }
Real operator*(const Real& a, const Real& b) { return Real(a) *= b; }
Real operator/(const Real& a, const Real& b) { return Real(a) /= b; }
// Fractions in lowest terms are equal when their numerators and denominators are.
bool operator==(const Real& a, const Real& b) {
  return N::Of(a).numerator == N::Of(b).numerator && N::Of(a).denominator == N::Of(b).denominator;
}
// By the signs, then by the numerators over a common denominator (the product
// of the two, unless they are the same).
std::strong_ordering operator<=>(const Real& a, const Real& b) {
  const Ratio& x = N::Of(a);
  const Ratio& y = N::Of(b);
  const int x_sign = x.numerator.sign();
  const int y_sign = y.numerator.sign();
  // Different signs settle the order without a multiplication, and two zeros are equal.
  if (x_sign != y_sign || x_sign == 0) return x_sign <=> y_sign;
  if (x.denominator == y.denominator) return x.numerator.compare(y.numerator) <=> 0;
  // Multiplying across keeps the order because both denominators are positive: 1/3 against 2/5
  // compares 5 with 6.
  return Whole(x.numerator * y.denominator).compare(Whole(y.numerator * x.denominator)) <=> 0;
}

BigInt numerator(const Real& x) { return N::Made(N::Of(x).numerator); }
BigInt denominator(const Real& x) { return N::Made(N::Of(x).denominator); }
Real abs(const Real& x) { return N::Made(Ratio{abs(N::Of(x).numerator), N::Of(x).denominator}); }

std::ostream& operator<<(std::ostream& out, const Real& x) {
  out << N::Of(x).numerator;
  if (N::Of(x).denominator != 1) out << '/' << N::Of(x).denominator;
  return out;
}

// The denominator has no primes but those of the base, so trial division by them replaces a gcd of
// large numbers. 12 / 10^2 loses 2 twice and becomes 3/25. A base with a prime factor missing from
// kPrimesOfBases would not be fully reduced.
Real OverPowerOfBase(const BigInt& numerator, int base, int exponent) {
  Ratio x{N::Of(numerator), pow(Whole(base), exponent)};
  if (x.numerator == 0) return 0;
  for (const int prime : kPrimesOfBases) {
    if (base % prime != 0) continue;
    while (x.denominator % prime == 0 && x.numerator % prime == 0) {
      x.numerator /= prime;
      x.denominator /= prime;
    }
  }
  return N::Made(std::move(x));
}

Real Int(const Real& x) { return Real(Trunc(x)); }
Real Frac(const Real& x) { return x - Int(x); }
BigInt Trunc(const Real& x) { return numerator(x) / denominator(x); }

// Rounds to the nearest whole number, a half away from zero: 5/2 leaves a rest of 1/2, twice that
// reaches 1, and the result is 3. The second test does the same for a negative rest.
BigInt Round(const Real& x) {
  BigInt whole = Trunc(x);
  BigInt twice_rest = 2 * (numerator(x) - whole * denominator(x));
  if (twice_rest >= denominator(x)) ++whole;
  if (-twice_rest >= denominator(x)) --whole;
  return whole;
}

// The digits a value needs after the point to be written exactly: 1/40 has the denominator 2^3 *
// 5, so it takes 3 (0.025). Any other prime in the denominator means no finite decimal, reported
// as the largest int.
int DecimalPlaces(const Real& x) {
  BigInt rest = denominator(x);
  int twos = 0;
  int fives = 0;
  for (; rest % 2 == 0; rest /= 2) ++twos;
  for (; rest % 5 == 0; rest /= 5) ++fives;
  if (rest != 1) return std::numeric_limits<int>::max();
  return std::max(twos, fives);
}

// The precision is only ever raised. One value without a finite decimal form makes the result the
// largest int.
int WorkingPrecision(int precision, std::initializer_list<Real> decimals) {
  for (const Real& x : decimals) precision = std::max(precision, DecimalPlaces(x));
  return precision;
}

// A power that fits in a machine word is multiplied out in one.
BigInt IntegerPower(int base, int exponent) {
  long long power = 1;
  for (int k = 0; k < exponent; ++k) {
    // Tested before the multiplication, so the word never overflows: for base 2 it holds up to
    // 2^62, and an exponent of 63 starts over with big integers. The base must be positive.
    if (power > std::numeric_limits<long long>::max() / base) return N::Made(Whole(pow(Whole(base), exponent)));
    power *= base;
  }
  return power;
}

std::string RealToText(const Real& x, int digits) { return FractionToText(numerator(x), denominator(x), digits); }

// The denominator must be positive, as the sign comes from the numerator alone; the fraction need
// not be in lowest terms. Digits below 0 count as 0.
std::string FractionToText(const BigInt& numerator, const BigInt& denominator, int digits) {
  const int places = std::max(digits, 0);
  // Whole numbers only: the rounded magnitude of the fraction times 10^places.
  BigInt remainder;
  BigInt units;
  DivideWithRemainder(abs(numerator) * IntegerPower(10, places), denominator, units, remainder);
  // A half rounds up in magnitude. 1/16 to 3 places is 1000 / 16 = 62 with a rest of 8, so 63;
  // padding makes it "0063" and the point goes in as "0.063".
  if (2 * remainder >= denominator) ++units;
  const std::string magnitude = units.str();
  std::string text = magnitude.size() <= static_cast<size_t>(places)
                         ? std::string(places + 1 - magnitude.size(), '0') + magnitude
                         : magnitude;
  if (places > 0) text.insert(text.size() - places, ".");
  return numerator < 0 ? "-" + text : text;
}

// Leaves value untouched when the word is refused.
bool ParseDecimal(std::string_view word, Real& value) {
  DecimalWord parts;
  if (!ReadDecimalWord(word, parts)) return false;
  std::string digits;
  int exponent = parts.exponent;
  for (char ch : parts.mantissa) {
    if (IsDigit(ch)) {
      digits += ch;
    } else {
      // Takes the number of digits after the point off the exponent: "12,34" has 5 characters, 2
      // of them already read, so 5 - 2 - 1 = 2 and the value is 1234 / 10^2.
      exponent -= static_cast<int>(parts.mantissa.size() - digits.size() - 1);
    }
  }
  // Leading zeros go first: the text form of a big integer reads them as octal.
  const size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
  // The last digit is kept even when it is a zero, so "000" is read as "0" and not as empty text.
  Real magnitude(BigInt(digits.substr(first)));
  if (exponent >= 0) {
    magnitude *= IntegerPower(10, exponent);
  } else {
    magnitude /= IntegerPower(10, -exponent);
  }
  value = parts.negative ? Real(-magnitude) : magnitude;
  return true;
}

// Uses the same reader as ParseDecimal, so the two accept exactly the same words.
bool IsDecimalForm(std::string_view word) {
  DecimalWord parts;
  return ReadDecimalWord(word, parts);
}

}  // namespace radix
