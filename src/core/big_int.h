// BigInt: an exact whole number of any size, the whole-number type of the
// exact values (core/real.h). Its header needs nothing of the library that
// does the arithmetic: the number lives in storage of a fixed size inside the
// object, and only core/big_int.cpp and core/real.cpp see what it holds.
#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>

namespace radix {

// The bits of a number that fit inside a BigInt before it takes room on the heap.
inline constexpr unsigned kWholeBitsInside = 1024;

class BigInt {
 public:
  BigInt();
  BigInt(long long value);  // NOLINT(google-explicit-constructor): a whole number of the language is one
  // Decimal digits with an optional "-" in front; no leading zeros but a lone 0.
  explicit BigInt(std::string_view decimal);
  BigInt(const BigInt& other);
  BigInt(BigInt&& other) noexcept;
  BigInt& operator=(const BigInt& other);
  BigInt& operator=(BigInt&& other) noexcept;
  ~BigInt();

  std::string str() const;  // decimal, "-" in front of a negative value
  int ToInt() const;        // for a value that fits in an int

  BigInt& operator+=(const BigInt& other);
  BigInt& operator-=(const BigInt& other);
  BigInt& operator*=(const BigInt& other);
  BigInt& operator/=(const BigInt& other);  // towards zero
  BigInt& operator%=(const BigInt& other);  // with the sign of the dividend
  BigInt& operator++();
  BigInt& operator--();

  friend BigInt operator-(const BigInt& x);
  friend BigInt operator+(const BigInt& a, const BigInt& b);
  friend BigInt operator-(const BigInt& a, const BigInt& b);
  friend BigInt operator*(const BigInt& a, const BigInt& b);
  friend BigInt operator/(const BigInt& a, const BigInt& b);
  friend BigInt operator%(const BigInt& a, const BigInt& b);
  friend BigInt operator<<(const BigInt& x, int places);  // x * 2^places
  friend bool operator==(const BigInt& a, const BigInt& b);
  friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);

  friend BigInt abs(const BigInt& x);
  friend BigInt gcd(const BigInt& a, const BigInt& b);
  // x / y and x % y at once.
  friend void DivideWithRemainder(const BigInt& x, const BigInt& y, BigInt& quotient, BigInt& remainder);

  friend std::ostream& operator<<(std::ostream& out, const BigInt& x);

 private:
  friend struct ExactNumbers;
  alignas(16) unsigned char storage_[kWholeBitsInside / 8 + 16];
};

}  // namespace radix
