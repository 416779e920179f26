// What BigInt and Real hold: a whole number of Boost.Multiprecision, and a
// fraction of two of them, in the storage inside each object. Only core/big_int.cpp and core/real.cpp include
// this header; everything else sees the two types through their own headers.
#pragma once

#include <new>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

#include "core/big_int.h"
#include "core/real.h"

namespace radix {

// A whole number of up to kWholeBitsInside bits keeps its digits inside the
// object, past that on the heap: the long numerals of a worksheet (255 digits
// of base 16 are 1,020 bits) are worked without an allocation a step.
using Whole = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    kWholeBitsInside, 0, boost::multiprecision::signed_magnitude, boost::multiprecision::unchecked,
    std::allocator<boost::multiprecision::limb_type>>>;

// What a Real holds: a fraction in lowest terms, its denominator positive.
// The program keeps the terms itself, so that a fraction whose terms are
// known to be lowest (a whole number, a numeral's value over a power of its
// base) is made without a greatest common divisor.
struct Ratio {
  Whole numerator = 0;
  Whole denominator = 1;
};

struct ExactNumbers {
  static Whole& Of(BigInt& x) { return *std::launder(reinterpret_cast<Whole*>(x.storage_)); }
  static const Whole& Of(const BigInt& x) { return *std::launder(reinterpret_cast<const Whole*>(x.storage_)); }
  static Ratio& Of(Real& x) { return *std::launder(reinterpret_cast<Ratio*>(x.storage_)); }
  static const Ratio& Of(const Real& x) { return *std::launder(reinterpret_cast<const Ratio*>(x.storage_)); }

  static BigInt Made(Whole value) {
    BigInt x;
    Of(x) = std::move(value);
    return x;
  }
  static Real Made(Ratio value) {
    Real x;
    Of(x) = std::move(value);
    return x;
  }

  template <typename Number, typename Storage>
  static void Fits() {
    static_assert(sizeof(Number) <= sizeof(Storage::storage_) && alignof(Number) <= alignof(Storage),
                  "the storage inside the object is too small for the number");
  }
};

}  // namespace radix
