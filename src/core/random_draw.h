// The numbers of the generated variants. std::mt19937_64 gives the same
// sequence for a seed with every compiler and library; the choices are made
// from it here, by the program's own arithmetic, so that a seed gives the
// same variants on every platform and build.
#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace radix {

class RandomDraw {
 public:
  explicit RandomDraw(std::uint64_t seed) : engine_(seed) {}

  // A whole number from 0 to count - 1, every one as likely; count > 0. The
  // engine's numbers from the top that would favour the low ones are dropped.
  std::uint64_t Below(std::uint64_t count);
  // A whole number from low to high, both included; low <= high.
  int Between(int low, int high);
  // True in numerator cases of denominator.
  bool Chance(int numerator, int denominator);

  template <typename T>
  const T& Pick(std::span<const T> choices) {
    return choices[Below(choices.size())];
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace radix
