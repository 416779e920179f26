#include "core/random_draw.h"

namespace radix {

std::uint64_t RandomDraw::Below(std::uint64_t count) {
  // 2^64 mod count: the numbers from it up are a whole number of runs of count.
  const std::uint64_t dropped = (0 - count) % count;
  for (;;) {
    const std::uint64_t number = engine_();
    if (number >= dropped) return number % count;
  }
}

int RandomDraw::Between(int low, int high) {
  return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low) + 1));
}

bool RandomDraw::Chance(int numerator, int denominator) {
  return Below(static_cast<std::uint64_t>(denominator)) < static_cast<std::uint64_t>(numerator);
}

}  // namespace radix
