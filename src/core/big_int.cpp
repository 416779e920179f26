#include "core/big_int.h"

#include <cstdint>
#include <ostream>

#include "core/exact_numbers.h"

namespace radix {

namespace {

using N = ExactNumbers;

// The decimal digits of a number that keeps its digits inside the object,
// nineteen at a time from the last: Boost's own text makes several strings a
// number.
constexpr std::uint64_t kNineteenDigits = 10'000'000'000'000'000'000ULL;
constexpr std::size_t kDigitsInside = kWholeBitsInside * 30103 / 100000 + 1;  // log10(2) = 0.30103

std::string DecimalOfInside(const Whole& x) {
  char digits[kDigitsInside + 20];
  char* start = digits + sizeof digits;
  Whole rest = abs(x);
  do {
    std::uint64_t part = static_cast<std::uint64_t>(rest % kNineteenDigits);
    rest /= kNineteenDigits;
    for (int i = 0; i < 19 && (rest != 0 || part != 0 || i == 0); ++i, part /= 10)
      *--start = static_cast<char>('0' + part % 10);
  } while (rest != 0);
  if (x < 0) *--start = '-';
  return {start, digits + sizeof digits};
}

}  // namespace

BigInt::BigInt() {
  N::Fits<Whole, BigInt>();
  new (storage_) Whole();
}
BigInt::BigInt(long long value) { new (storage_) Whole(value); }
BigInt::BigInt(std::string_view decimal) { new (storage_) Whole(std::string(decimal)); }
BigInt::BigInt(const BigInt& other) { new (storage_) Whole(N::Of(other)); }
BigInt::BigInt(BigInt&& other) noexcept { new (storage_) Whole(std::move(N::Of(other))); }
BigInt& BigInt::operator=(const BigInt& other) {
  N::Of(*this) = N::Of(other);
  return *this;
}
BigInt& BigInt::operator=(BigInt&& other) noexcept {
  N::Of(*this) = std::move(N::Of(other));
  return *this;
}
BigInt::~BigInt() { N::Of(*this).~Whole(); }

std::string BigInt::str() const {
  const Whole& x = N::Of(*this);
  return msb(abs(x) + 1) < kWholeBitsInside ? DecimalOfInside(x) : x.str();
}
int BigInt::ToInt() const { return N::Of(*this).convert_to<int>(); }

BigInt& BigInt::operator+=(const BigInt& other) {
  N::Of(*this) += N::Of(other);
  return *this;
}
BigInt& BigInt::operator-=(const BigInt& other) {
  N::Of(*this) -= N::Of(other);
  return *this;
}
BigInt& BigInt::operator*=(const BigInt& other) {
  N::Of(*this) *= N::Of(other);
  return *this;
}
BigInt& BigInt::operator/=(const BigInt& other) {
  N::Of(*this) /= N::Of(other);
  return *this;
}
BigInt& BigInt::operator%=(const BigInt& other) {
  N::Of(*this) %= N::Of(other);
  return *this;
}
BigInt& BigInt::operator++() {
  ++N::Of(*this);
  return *this;
}
BigInt& BigInt::operator--() {
  --N::Of(*this);
  return *this;
}

BigInt operator-(const BigInt& x) { return N::Made(Whole(-N::Of(x))); }
BigInt operator+(const BigInt& a, const BigInt& b) { return N::Made(Whole(N::Of(a) + N::Of(b))); }
BigInt operator-(const BigInt& a, const BigInt& b) { return N::Made(Whole(N::Of(a) - N::Of(b))); }
BigInt operator*(const BigInt& a, const BigInt& b) { return N::Made(Whole(N::Of(a) * N::Of(b))); }
BigInt operator/(const BigInt& a, const BigInt& b) { return N::Made(Whole(N::Of(a) / N::Of(b))); }
BigInt operator%(const BigInt& a, const BigInt& b) { return N::Made(Whole(N::Of(a) % N::Of(b))); }
BigInt operator<<(const BigInt& x, int places) { return N::Made(Whole(N::Of(x) << places)); }
bool operator==(const BigInt& a, const BigInt& b) { return N::Of(a) == N::Of(b); }
std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) { return N::Of(a).compare(N::Of(b)) <=> 0; }

BigInt abs(const BigInt& x) { return N::Made(Whole(abs(N::Of(x)))); }
BigInt gcd(const BigInt& a, const BigInt& b) { return N::Made(Whole(gcd(N::Of(a), N::Of(b)))); }
void DivideWithRemainder(const BigInt& x, const BigInt& y, BigInt& quotient, BigInt& remainder) {
  divide_qr(N::Of(x), N::Of(y), N::Of(quotient), N::Of(remainder));
}

std::ostream& operator<<(std::ostream& out, const BigInt& x) { return out << N::Of(x); }

}  // namespace radix
